// The part of the world that a view takes in.
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/bounds.h"

namespace qv {

class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    }

    /// May be true of a box that lies just outside a corner.
    bool touches(const Bounds& box) const {
        const Vec3 centre = box.centre(), half = box.size() / 2.f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace qv
