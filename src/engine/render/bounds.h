// A box along the axes that holds a set of points.
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace qv {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) / 2.f; }
    Vec3 size() const { return max - min; }
    float distanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void include(Vec3 point) { include({point, point}); }
    void include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The bounds of this box once it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const {
        if (isEmpty()) return {};
        const Vec3 middle(matrix * Vec4(centre(), 1)), half = size() / 2.f;
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {middle - reach, middle + reach};
    }
};

}  // namespace qv
