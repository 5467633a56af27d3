/*
 * Builds plants and rocks from lathed, lofted and single triangles, as a near mesh and, except for
 * the crag, a coarser far one, which plainProp joins into a Prop. One Random seeded by the caller
 * feeds both meshes in turn, so an added or moved draw alters the shapes after it. What
 * MeshBuilder::at returns holds a placement for as long as it lives, which is why it is named
 * though nothing reads it.
 */
#include "art/scenery/nature.h"

#include "art/scenery/shapes.h"

namespace qv::props {
namespace {

constexpr float rootDepth = 0.8f;  ///< Metres below the origin, so that nothing floats on a slope.

// Narrows to 60 % at the top: the plane tree's 0.42 m becomes about 0.25 m.
void trunk(MeshBuilder& mesh, Color bark, float radius, float height, int sides) {
    mesh.color(bark).lathe({{radius, -rootDepth}, {radius * 0.6f, height}}, sides, crease::smooth);
}

// The leaf runs out along +Z, with its wings 0.3 m below the bend. The fine one has 8 triangles,
// counting both faces, and the coarse one 2. A rise of 0.4 puts the tip at -0.78 m, one of 1.5 at
// 0.65 m.
void frond(MeshBuilder& mesh, float rise, bool fine) {
    const Vec3 root{0}, bend{0, rise, 1.9f}, tip{0, rise * 1.3f - 1.3f, 3.9f}, wing{0.62f, -0.3f, 0};
    if (!fine) return bothSides(mesh, root, bend - wing * 1.4f, tip + wing);
    for (Vec3 edge : {bend + wing, bend + wing * Vec3(-1, 1, 1)}) {
        bothSides(mesh, root, edge, bend);
        bothSides(mesh, bend, edge, tip);
    }
}

}  // namespace

Prop planeTree(int seed, Color leaves) {
    Random random(seed);
    MeshBuilder near, far;
    const Color bark = rgb(0xb9aa8c), shaded = shade(leaves, 0.72f), sunlit = shade(leaves, 1.18f);
    trunk(near, bark, 0.42f, 6, 5);
    lump(near, random, {0, 8.4f, 0}, {3.1f, 2.9f, 3.1f}, 6, leaves, sunlit);
    for (int bough = 0; bough < 3; ++bough) {
        const auto turned = near.at(Vec3(0), {0, bough * 120 + random.between(-20, 20), 0});
        lump(near, random, {0, random.between(5.6f, 6.8f), 2}, {2.4f, 1.9f, 2.3f}, 5, shaded, leaves);
    }
    trunk(far, bark, 0.45f, 5, 3);
    // Wider than the near crown, as it stands for the three boughs too. The tops nearly agree, at
    // 11.3 m near and 11.1 m far, so the tree keeps its height when the form changes.
    lump(far, random, {0, 7.4f, 0}, {4.3f, 3.7f, 4.3f}, 4, shaded, sunlit);
    return plainProp(near, far);
}

Prop cypress(int seed, Color leaves) {
    Random random(seed);
    MeshBuilder near, far;
    trunk(near, rgb(0x6b5238), 0.22f, 1.2f, 4);
    const Color low = shade(leaves, 0.8f), high = shade(leaves, 1.25f);
    roughLathe(near, random, {{0, 0.7f}, {1.05f, 1.6f}, {1.25f, 3.8f}, {0.8f, 7}, {0, 10.5f}}, 6, 0.12f, low, high);
    roughLathe(far, random, {{0, -rootDepth}, {1.4f, 3}, {0, 10.5f}}, 4, 0, low, high);
    return plainProp(near, far);
}

Prop palm(int seed) {
    Random random(seed);
    MeshBuilder near, far;
    const float height = 8;
    const Color bark = rgb(0x8a6844), leaves = rgb(0x5a8f38);
    roughLathe(near, random,
               {{0.45f, -rootDepth}, {0.27f, 1.5f}, {0.22f, height - 1}, {0.5f, height - 0.3f}, {0, height}}, 5, 0.05f,
               bark, shade(bark, 1.15f));
    trunk(far, bark, 0.38f, height, 3);
    for (int leaf = 0; leaf < 10; ++leaf) {
        // Drawn once for each leaf, ahead of the inner loop, so that the near and far leaves rise
        // alike. The far form then drops leaves 2, 5 and 8.
        const float rise = (leaf % 2 ? 1.5f : 0.4f) + random.between(-0.2f, 0.2f);
        for (MeshBuilder* mesh : {&near, &far}) {
            if (mesh == &far && leaf % 3 == 2) continue;
            const auto turned = mesh->at({0, height - 0.2f, 0}, {0, leaf * 36.f, 0});
            frond(mesh->color(shade(leaves, leaf % 2 ? 1.15f : 0.88f)), rise, mesh == &near);
        }
    }
    return plainProp(near, far);
}

Prop pine(int seed, Color tips) {
    Random random(seed);
    MeshBuilder near, far;
    const Color needles = rgb(0x2a5a3a);
    trunk(near, rgb(0x5e4630), 0.36f, 2.5f, 4);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 3.1f - tier * 0.62f, base = 1.7f + tier * 2.2f;
        // The profile starts on the axis and steps down 0.4 m to the rim, which closes the tier
        // from below. The rim lies under the first point, so roughLathe clamps its colour to
        // `low`. Tiers are 4 m high but start 2.2 m apart, so they overlap.
        roughLathe(near, random, {{0, base + 0.4f}, {radius, base}, {0, base + 4}}, 6, 0.12f, needles, tips);
    }
    roughLathe(far, random, {{3.2f, 0}, {0, 9}}, 5, 0.1f, needles, tips);
    roughLathe(far, random, {{2.1f, 5.6f}, {0, 12.3f}}, 4, 0.1f, needles, tips);
    return plainProp(near, far);
}

Prop bush(int seed, Color leaves) {
    Random random(seed);
    MeshBuilder near, far;
    const Color low = shade(leaves, 0.75f), high = shade(leaves, 1.15f);
    roughLathe(near, random, {{0.7f, -0.3f}, {1.1f, 0.45f}, {0.7f, 1.05f}, {0, 1.25f}}, 5, 0.22f, low, high);
    roughLathe(far, random, {{1.3f, -0.2f}, {0, 1.3f}}, 4, 0.1f, low, high);
    return plainProp(near, far);
}

Prop flowers(int seed, Color petals) {
    Random random(seed);
    MeshBuilder near, far;
    const Color leaves = rgb(0x5c9436);
    for (int clump = 0; clump < 3; ++clump) {
        const Vec3 foot = fromEuler({0, clump * 120.f, 0}) * Vec3(0, 0, random.between(1, 1.8f));
        const auto placedNear = near.at(foot), placedFar = far.at(foot);
        roughLathe(near, random, {{1.5f, -0.25f}, {0, 0.6f}}, 4, 0.2f, leaves, shade(leaves, 1.2f));
        for (int bloom = 0; bloom < 7; ++bloom) {
            const float out = 0.2f + 0.12f * bloom;
            const auto turned = near.at(Vec3(0), {0, bloom * 137.f, 0});
            // Placements nest, so `out` runs along the direction just turned to. The flowers wind
            // outward from 0.2 to 0.92 m and sink from 0.52 to 0.16 m, just above the cone of
            // leaves.
            const auto onClump = near.at({0, 0.62f - out * 0.5f, out});
            near.color(shade(petals, random.between(0.9f, 1.15f))).lathe({{0.22f, 0}, {0, 0.2f}}, 3, crease::smooth);
        }
        roughLathe(far, random, {{1.5f, -0.25f}, {0, 0.6f}}, 3, 0, leaves, petals);
    }
    return plainProp(near, far);
}

Prop rock(int seed, Color color) {
    Random random(seed);
    MeshBuilder near, far;
    const Color low = shade(color, 0.8f), high = shade(color, 1.12f);
    roughLathe(near, random, {{1.4f, -1}, {1.6f, 0.5f}, {1, 1.5f}, {0, 1.8f}}, 6, 0.25f, low, high);
    roughLathe(far, random, {{1.8f, -1}, {1.25f, 1.2f}, {0, 1.8f}}, 4, 0.15f, low, high);
    return plainProp(near, far);
}

Prop crag(int seed, Color color) {
    Random random(seed);
    MeshBuilder mesh;
    for (Vec4 peak : {Vec4(0, 1, 0, 1), Vec4(8, 0.66f, 3, 0.75f), Vec4(-7, 0.45f, -4, 0.8f)}) {
        // x and z place the peak, y scales its height and w its width: the second is 25 * 0.66 =
        // 16.5 m tall.
        const auto placed = mesh.at({peak.x, 0, peak.z}, Vec3(0), {peak.w, peak.y, peak.w});
        roughLathe(mesh, random, {{12, -9}, {9, 10}, {4.5f, 20}, {0, 25}}, 5, 0.28f, shade(color, 0.85f),
                   shade(color, 1.3f));
    }
    // One shape serves both distances; without a far form the crag would be seen only from nearby.
    return plainProp(mesh, mesh);
}

Prop butte(int seed, Color color) {
    Random random(seed);
    const std::vector<Vec2> profile{{19, -5},   {12.5f, 5}, {11.5f, 11}, {10, 12},
                                    {9.6f, 18}, {8, 19.5f}, {8.4f, 25},  {0, 26.5f}};
    MeshBuilder::Rows rows(profile.size());
    for (int side = 0; side < 8; ++side) {
        // `reach` holds for the whole column, so ridges run from foot to top, and the rows stray
        // from it by at most 0.06.
        const float angle = side * pi / 4, reach = random.between(0.7f, 1.2f);
        for (std::size_t row = 0; row < profile.size(); ++row) {
            const float radius = profile[row].x * (reach + random.between(-0.06f, 0.06f));
            rows[row].emplace_back(radius * std::cos(angle), profile[row].y, radius * std::sin(angle) * 0.75f);
        }
    }
    MeshBuilder near, far;
    const auto strata = [&](int row, int) { return shade(color, row == 0 ? 1.1f : row % 2 ? 0.9f : 1.06f); };
    near.loft(rows, {.crease = crease::flat, .closed = true, .cellColor = strata});
    // Leaves out rows 2 and 3. Dropping two keeps odd and even bands as they were, so the colours
    // above match the near form; dropping one would swap them.
    far.loft({rows[0], rows[1], rows[4], rows[5], rows[6], rows[7]},
             {.crease = crease::flat, .closed = true, .cellColor = strata});
    return plainProp(near, far);
}

}  // namespace qv::props
