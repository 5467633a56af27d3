/*
 * Turns shapes into placed triangles in geometry_. The shape methods reduce to a few corners or
 * rows: cylinder ends in cone, cone and sphere in lathe, lathe and extrude in loft, box and floor
 * in quad. All of them arrive at add(), which applies the matrix in force and fixes normals and
 * winding. Colour and texture region are stamped into the vertices before that, so a later color()
 * or region() leaves earlier shapes as they are.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/surfaces.h"

namespace qv {

MeshBuilder& MeshBuilder::color(Color color) {
    color_ = toPixel(color);
    return *this;
}

MeshBuilder& MeshBuilder::region(Vec2 topLeft, Vec2 bottomRight) {
    regionStart_ = topLeft;
    regionEnd_ = bottomRight;
    return *this;
}

MeshBuilder::Placed MeshBuilder::at(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return at(placement({position, fromEuler(eulerDegrees)}, scale));
}

// Mixes each axis by itself: with a region from (0.5, 0) to (1, 0.5), a uv of (0.5, 1) becomes
// (0.75, 0.5).
Vertex MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) const {
    return {position, normal, glm::mix(regionStart_, regionEnd_, uv), color_};
}

MeshBuilder& MeshBuilder::add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    // Under an uneven scale the plain matrix would tilt normals off their surface; the inverse
    // transpose keeps them perpendicular.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix_));
    for (Vertex added : vertices) {
        added.position = Vec3(matrix_ * Vec4(added.position, 1));
        added.normal = directionOf(normalMatrix * added.normal);
        geometry_.vertices.push_back(added);
    }
    // A negative determinant means that the placement mirrors, which reverses the winding. The
    // corners are then taken as 0, 2, 1 instead of 0, 1, 2, so that the front stays in front.
    const int second = glm::determinant(glm::mat3(matrix_)) < 0 ? 2 : 1;
    // Written as i + 2 < size, so that an empty list adds nothing and an incomplete last triangle
    // is dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        for (int corner : {0, second, 3 - second}) geometry_.indices.push_back(first + indices[i + corner]);
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    return add(std::array{vertex(a, normal, {0, 1}), vertex(b, normal, {0.5f, 0}), vertex(c, normal, {1, 1})},
               std::array{0u, 1u, 2u});
}

MeshBuilder& MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The cross product of the diagonals takes in all four corners, so it also gives a normal when
    // the quad is slightly bent or one side has shrunk to a point.
    const Vec3 normal = glm::cross(topRight - bottomLeft, bottomRight - topLeft);
    return add(std::array{vertex(bottomLeft, normal, {0, 1}), vertex(topLeft, normal, {0, 0}),
                          vertex(topRight, normal, {1, 0}), vertex(bottomRight, normal, {1, 1})},
               std::array{0u, 1u, 2u, 0u, 2u, 3u});
}

MeshBuilder& MeshBuilder::floor(Vec3 centre, Vec2 size) {
    const Vec3 x = axis::right * (size.x / 2), z = axis::forward * (size.y / 2);
    return quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z);
}

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& outline) {
    Geometry face = filledOutline(outline);
    // The filled face keeps its positions and normals, but takes its colour and region from the
    // builder.
    for (Vertex& corner : face.vertices) corner = vertex(corner.position, corner.normal, corner.uv);
    return add(face.vertices, face.indices);
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    using namespace axis;
    constexpr std::pair<Vec3, Vec3> faces[] = {{right, up},      {{-1, 0, 0}, up}, {forward, up},
                                               {{0, 0, -1}, up}, {up, forward},    {{0, -1, 0}, forward}};
    // A negative size would turn faces inside out, hence the absolute value.
    const Vec3 half = glm::abs(size) / 2.f;
    for (const auto& [outward, upward] : faces) {
        // For size (2, 4, 6) the +X face has its middle 1 along X, x = (0, 0, 3) and y = (0, 2,
        // 0).
        const Vec3 middle = centre + outward * half, x = glm::cross(outward, upward) * half, y = upward * half;
        quad(middle - x - y, middle - x + y, middle + x + y, middle + x - y);
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, float crease) {
    const float length = glm::distance(from, to);
    // Stands the local Y axis along the way from `from` to `to`. The variable is not read again,
    // but its lifetime keeps the placement in force for the side and both caps.
    const Placed along = at(placement({from, Quat(axis::up, directionOf(to - from))}));
    lathe({{fromRadius, 0}, {toRadius, length}}, sides, crease);
    if (fromRadius > 0) polygon(circle(fromRadius, 0, sides));
    if (toRadius > 0) {
        std::vector<Vec3> top = circle(toRadius, length, sides);
        // Both circles run the same way round, so the top one is reversed to face away from the
        // bottom one.
        std::ranges::reverse(top);
        polygon(top);
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, Vec3 radii, int sides, float crease) {
    // The profile covers half a turn, so half as many bands give the same angular step as the
    // sides: 12 sides make 6 bands of 30 degrees.
    const int bands = std::max(2, sides / 2);
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) profile.emplace_back(std::sin(pi * i / bands), -std::cos(pi * i / bands));
    profile.emplace_back(0, 1);
    const Placed placed = at(placement({centre}, radii));
    return lathe(profile, sides, crease);
}

MeshBuilder& MeshBuilder::lathe(const std::vector<Vec2>& profile, int sides, float crease) {
    Rows rows;
    for (Vec2 point : profile) rows.push_back(circle(point.x, point.y, sides));
    return loft(rows, {.crease = crease, .closed = true});
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, float crease) {
    Rows rows(2);
    for (Vec2 point : outline) {
        // Sorting the depths makes the rows follow each other to +Z, whichever of fromZ and toZ is
        // larger. The sign of the outline's area then decides whether the surface must be flipped.
        rows[0].emplace_back(point, std::min(fromZ, toZ));
        rows[1].emplace_back(point, std::max(fromZ, toZ));
    }
    return loft(rows, {.crease = crease, .closed = true, .capped = true, .flipped = areaVector(rows[0]).z > 0});
}

MeshBuilder& MeshBuilder::loft(const Rows& rows, const LoftOptions& options) {
    if (rows.size() < 2) return *this;
    Geometry surface = loftedSurface(rows, options, color_);
    for (Vertex& point : surface.vertices) point.uv = glm::mix(regionStart_, regionEnd_, point.uv);
    add(surface.vertices, surface.indices);
    if (!options.capped) return *this;

    std::vector<Vec3> first = rows.front(), last = rows.back();
    // The caps must face opposite ways, so exactly one is reversed, and flipping the surface
    // changes which one.
    std::ranges::reverse(options.flipped ? first : last);
    return polygon(first).polygon(last);
}

MeshBuilder& MeshBuilder::append(const Geometry& geometry) {
    Geometry tinted = geometry;
    // Multiplied as ints, since bytes would overflow: 200 * 200 / 255 gives 156. A white builder
    // colour leaves the geometry unchanged.
    for (Vertex& point : tinted.vertices) point.color = Pixel(glm::ivec4(point.color) * glm::ivec4(color_) / 255);
    return add(tinted.vertices, tinted.indices);
}

MeshBuilder& MeshBuilder::mirrorX() {
    // A copy, because add() grows the very vectors that it would otherwise be reading from.
    const Geometry half = geometry_;
    // Serves only to restore the matrix at the end. The next line replaces the matrix rather than
    // multiplying it, because the stored vertices have already been placed.
    const Placed restored = at(Mat4(1));
    matrix_ = placement({}, {-1, 1, 1});
    return add(half.vertices, half.indices);
}

}  // namespace qv
