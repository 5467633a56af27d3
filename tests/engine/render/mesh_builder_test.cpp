/*
 * Checks built meshes by measurement. Solids are reduced to a signed volume, which comes out wrong
 * if a face is missing, turned inside out or misplaced, and is compared with the value from
 * geometry. Lofts are checked by their vertex counts and normals, which show whether neighbouring
 * faces share a smooth edge.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Positive only for a closed shape that is right side out. Also checks the normals against the winding.
float volumeOf(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int n) { return geometry.vertices.at(geometry.indices[i + n]); };
        const Vec3 a = corner(0).position, front = glm::cross(corner(1).position - a, corner(2).position - a);
        // A dot product of 0.7 allows a smoothed normal to lean about 45 degrees from its
        // triangle.
        for (int n = 0; n < 3; ++n) EXPECT_GT(glm::dot(corner(n).normal, glm::normalize(front)), 0.7f);
        // Sums the signed tetrahedra between each triangle and one fixed point. The shift by (1,
        // 2, 3) cancels out for a closed shape but not for an open one, so a missing face cannot
        // hide by lying in a plane through the origin.
        volume += glm::dot(a + Vec3(1, 2, 3), front) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndRightSideOut) {
    // An L of area 3, so a depth of 2 gives 6. The point at 1.5 lies on a straight edge and adds
    // no area.
    const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {1.5f, 1}, {2, 1}, {2, 0}};
    const auto section = [](float z) { return std::vector<Vec3>{{0, 0, z}, {0, 1, z}, {1, 1, z}, {1, 0, z}}; };
    MeshBuilder mirrored;
    {
        // The negative scale reverses the winding, and the volume of 2 stays positive only if the
        // builder turns it back. `mirrorX` then adds the reflection, making 4.
        const auto placed = mirrored.at({3, 0, 0}, {10, 20, 30}, {-2, 1, 1});
        mirrored.box(Vec3(0), Vec3(1));
    }
    struct {
        const char* name;
        MeshBuilder shape;
        float volume;
    } cases[] = {
        {"box", MeshBuilder().box({5, 0, 0}, {1, 2, 3}), 6},
        {"cylinder pointing down", MeshBuilder().cylinder({0, 2, 0}, {0, 0, 0}, 1, 64), 2 * pi},
        {"cone", MeshBuilder().cone({0, 0, 0}, {0, 0, 3}, 1, 0, 64), pi},
        {"sphere", MeshBuilder().sphere({1, 1, 1}, {1, 2, 1}, 64), 8 * pi / 3},
        {"concave outline", MeshBuilder().extrude(ell, 0, 2), 6},
        {"outline the other way round", MeshBuilder().extrude({ell.rbegin(), ell.rend()}, 2, 0), 6},
        {"loft", MeshBuilder().loft({section(0), section(1), section(4)}, {.closed = true, .capped = true}), 4},
        {"mirrored twice", mirrored.mirrorX(), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(volumeOf(c.shape.geometry()), c.volume, c.volume * 0.01f);
    }
}

TEST(MeshBuilder, LoftsBendWithinTheCreaseAngleEvenBesideCellsLeftOut) {
    const MeshBuilder::Rows roof{{{-3, 0, 0}, {0, 1, 0}, {3, 0, 0}}, {{-3, 0, 1}, {0, 1, 1}, {3, 0, 1}}};
    // Each side of the roof rises 1 over 3, about 18.4 degrees, so the faces meet at 36.9. A
    // crease of 30 splits the ridge into 4 + 4 vertices; one of 40 shares it, leaving 6.
    EXPECT_EQ(MeshBuilder().loft(roof, {.crease = 30}).geometry().vertices.size(), 8u);
    EXPECT_EQ(MeshBuilder().loft(roof, {.crease = 40}).geometry().vertices.size(), 6u);

    const auto leftOnly = [](int, int column) { return column == 0 ? std::optional(Color(1)) : std::nullopt; };
    const Geometry half = MeshBuilder().loft(roof, {.cellColor = leftOnly}).geometry();
    EXPECT_EQ(half.triangleCount(), 2);
    // The ridge normal still points straight up, so the omitted cell counts in the smoothing; the
    // outer edge keeps the slope's own normal, with y about 0.95.
    for (const Vertex& vertex : half.vertices) EXPECT_EQ(vertex.normal.y > 0.999f, vertex.position.x == 0);
}

}  // namespace
}  // namespace qv
