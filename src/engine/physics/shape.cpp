/*
 * Builds shapes as flat lists of parts: a factory makes one part, and `add` copies in the parts of
 * another shape with their poses composed.
 */
#include "engine/physics/shape.h"

namespace qv {

Shape Shape::box(Vec3 size, Vec3 centre) {
    return Shape({.kind = Part::Kind::Box, .pose = {centre}, .size = size});
}

Shape Shape::sphere(float radius, Vec3 centre) {
    return Shape({.kind = Part::Kind::Sphere, .pose = {centre}, .size = Vec3(2 * radius)});
}

Shape Shape::hull(std::vector<Vec3> points) {
    return Shape({.kind = Part::Kind::Hull, .points = std::move(points)});
}

Shape Shape::triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices) {
    Part part{.kind = Part::Kind::Triangles};
    part.points.reserve(indices.size());
    for (std::uint32_t index : indices) part.points.push_back(points[index]);
    return Shape(std::move(part));
}

Shape& Shape::add(const Shape& other, const Pose& at) {
    for (Part part : other.parts_) {
        // The outer rotation swings the part's position too: a part at (1, 0, 0), added at (0, 0,
        // 2) with a quarter turn about y, lands at (0, 0, 1).
        part.pose = {at.position + at.rotation * part.pose.position, at.rotation * part.pose.rotation};
        parts_.push_back(std::move(part));
    }
    return *this;
}

}  // namespace qv
