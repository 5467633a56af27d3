/*
 * Appends small low-poly shapes to the caller's MeshBuilder, under whatever placement it holds.
 * Uneven shapes go through roughLathe, which lump feeds with a unit profile stretched to its
 * radii; flat ones go through signFace, which pillar turns round its four sides.
 */
#include "art/scenery/shapes.h"

namespace qv {

void roughLathe(MeshBuilder& mesh, Random& random, const std::vector<Vec2>& profile, int sides, float roughness,
                Color low, Color high) {
    MeshBuilder::Rows rows;
    float twist = random.unit();
    for (Vec2 point : profile) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * (side + twist) / sides;
            const float radius = point.x * (1 + random.between(-roughness, roughness));
            // The wobble grows with the radius, so points on the axis stay put and tips stay
            // closed.
            const float height = point.y + point.x * random.between(-roughness, roughness) / 2;
            row.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
        }
        twist -= roughness * 2;
    }
    MeshBuilder shape;
    shape.loft(rows, {.crease = crease::flat, .closed = true});
    const float bottom = profile.front().y, top = profile.back().y;
    // The first and last heights of the profile must differ, since the colour share is divided by
    // their difference.
    for (Vertex& vertex : shape.geometry().vertices)
        vertex.color = toPixel(glm::mix(low, high, clamp01((vertex.position.y - bottom) / (top - bottom))));
    mesh.color(Color(1)).append(shape.geometry());
}

void lump(MeshBuilder& mesh, Random& random, Vec3 centre, Vec3 radii, int sides, Color low, Color high) {
    const auto placed = mesh.at(centre, Vec3(0), radii);
    roughLathe(mesh, random, {{0, -0.9f}, {1, -0.42f}, {0.88f, 0.55f}, {0, 1}}, sides, 0.2f, low, high);
}

void bothSides(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
    mesh.triangle(a, b, c).triangle(a, c, b);
}

void signFace(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    const Vec3 half = axis::right * (size.x / 2), top = foot + axis::up * size.y;
    mesh.quad(foot + half, top + half, top - half, foot - half);
}

void pillar(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    for (int side = 0; side < 4; ++side) {
        const auto turned = mesh.at(foot, {0, 90.f * side, 0});
        // Odd sides swap width and depth: a pillar of 4 by 2 m has its 4 m faces 1 m out and its 2
        // m faces 2 m out.
        signFace(mesh, {0, 0, (side % 2 ? size.x : size.z) / 2}, {side % 2 ? size.z : size.x, size.y});
    }
    mesh.floor(foot + axis::up * size.y, {size.x, size.z});
}

}  // namespace qv
