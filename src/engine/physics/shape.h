// The form of something that can be touched. Shapes are in metres, in the space of their node, and ignore its scale.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace qv {

/// Any number of parts, merged by `add`.
class Shape {
public:
    struct Part {
        enum class Kind { Box, Sphere, Hull, Triangles };
        Kind kind;
        Pose pose;
        Vec3 size{0};              ///< Of a box or a sphere, from side to side.
        std::vector<Vec3> points;  ///< Of a hull; or three for each triangle.
    };

    Shape() = default;
    static Shape box(Vec3 size, Vec3 centre = Vec3(0));
    static Shape sphere(float radius, Vec3 centre = Vec3(0));
    /// The smallest convex form round the points.
    static Shape hull(std::vector<Vec3> points);
    /// Three indices a triangle, solid from both sides. Only for a Solid.
    static Shape triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices);

    Shape& add(const Shape& other, const Pose& at = {});
    const std::vector<Part>& parts() const { return parts_; }

private:
    explicit Shape(Part part) : parts_{std::move(part)} {}

    std::vector<Part> parts_;
};

}  // namespace qv
