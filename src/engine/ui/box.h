// Flat geometry, with Y up.
#pragma once

#include "engine/core/math.h"

namespace qv {

/// Moves, turns and scales flat points.
using Transform = glm::mat3;

inline Vec2 apply(const Transform& transform, Vec2 point) {
    return Vec2(transform * Vec3(point, 1));
}

/// An upright rectangle.
struct Box {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    /// The point at these shares of the width and the height.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool contains(const Box& other) const { return contains(other.min) && contains(other.max); }
    Box grown(float margin) const { return {min - margin, max + margin}; }
    Box overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The least box round this one after a transform.
    Box bounds(const Transform& transform) const {
        const Vec2 middle = apply(transform, center()), half = glm::abs(size()) / 2.f;
        const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
        return {middle - reach, middle + reach};
    }
};

/// Distances inward from the four edges.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 bottomLeft() const { return {left, bottom}; }
    Vec2 topRight() const { return {right, top}; }
    Vec2 total() const { return bottomLeft() + topRight(); }

    float left, top, right, bottom;
};

enum class Side { Left, Right, Top, Bottom };

/// Points of a rectangle, as shares of its size.
namespace anchor {
constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

}  // namespace qv
