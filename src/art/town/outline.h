// Outlines on the ground. A point is (X, Z), and an outline runs clockwise on a map that has +Z at the top.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qv::town {

using Outline = std::vector<Vec2>;

struct Corner {
    Vec2 point{0};
    float radius = 0;  ///< Metres.
};

/// A rectangle along the axes.
struct Plot {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    Plot shrunk(float by) const { return {min + by, max - by}; }
    /// South-west, north-west, north-east, south-east.
    std::vector<Corner> corners(float radius = 0) const {
        return {{min, radius}, {{min.x, max.y}, radius}, {max, radius}, {{max.x, min.y}, radius}};
    }
    static Plot around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
};

constexpr Vec3 lifted(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
constexpr Vec2 flat(Vec3 point) {
    return {point.x, point.z};
}
constexpr Vec2 rightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}
/// Headings are degrees to the right of +Z.
Vec2 toward(float heading);
float headingOf(Vec2 direction);
/// Turned about the origin, to the right.
Vec2 turned(Vec2 point, float degrees);

Outline rounded(const std::vector<Corner>& corners);
/// Both ends included.
Outline arc(Vec2 centre, float radius, float fromHeading, float toHeading, int steps);
Outline ring(Vec2 centre, float radius, int sides);
/// Every side moved inward, or outward by a negative distance. No corner may be rounded tighter than that.
Outline inset(const Outline& outline, float distance);

}  // namespace qv::town
