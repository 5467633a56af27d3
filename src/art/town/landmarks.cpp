/*
 * Puts the landmarks together from a few shared shapes, each in a `Draft` that is finished into a
 * `Prop`. Halls, portals and pools add their own colliders, while domes, wind towers and jets are
 * drawn without one. Parts are stacked by plain numbers: the foot of one repeats the top of the
 * one below, so a change of height has to be carried upwards by hand.
 */
#include "art/town/landmarks.h"

#include "art/town/draft.h"

namespace qv::town {
namespace {

using namespace colors;

/// A pointed, ribbed dome on a tiled drum.
void dome(MeshBuilder& mesh, Vec3 foot, float radius, int sides) {
    // The numbers below are in units of the radius. The mosque's dome has a radius of 10.5 m and
    // stands at 15 m, so its turquoise shell ends at 15 + 2.22 * 10.5 = 38.3 m.
    const auto placed = mesh.at(foot, Vec3(0), Vec3(radius));
    // Half the side of a polygon whose sides are 0.93 from the middle, so the panels of the drum
    // meet at their edges. With 16 sides it is 0.185.
    const float half = std::tan(pi / sides) * 0.93f;
    for (int side = 0; side < sides; ++side) {
        const auto turned = mesh.at(Vec3(0), {0, 360.f * side / sides, 0});
        panel(tiled(mesh, {tiles::glaze.x, tiles::glaze.y, 64, 96}), {0, 0, 0.93f}, {2 * half, 0.6f});
    }
    plain(mesh, gold).lathe({{0.9f, 0.54f}, {0.99f, 0.58f}, {0.97f, 0.64f}}, sides);
    plain(mesh, turquoise)
        .lathe({{0.96f, 0.62f}, {1.07f, 0.95f}, {1, 1.3f}, {0.74f, 1.66f}, {0.34f, 1.95f}, {0, 2.22f}}, sides,
               crease::flat);
    plain(mesh, gold).lathe({{0.02f, 2.15f}, {0.07f, 2.32f}, {0, 2.65f}}, 4);
}

void lowDome(MeshBuilder& mesh, Vec3 foot, float radius, Color color) {
    const auto placed = mesh.at(foot, Vec3(0), Vec3(radius));
    plain(mesh, color).lathe({{1, 0}, {0.72f, 0.62f}, {0, 0.98f}}, 7, crease::smooth);
}

/// Tiled walls under a flat roof, solid.
void hall(Draft& draft, Vec3 foot, Vec3 size, Area tile, float pitch) {
    walls(tiled(draft.body, tile), foot, size, pitch);
    plain(draft.body, adobe).floor(foot + Vec3(0, size.y, 0), {size.x, size.z});
    draft.solid(foot, size);
}

void portal(Draft& draft, Vec3 foot, Vec3 size) {
    // The front and back carry the tiled arch, and the odd sides are plain brick.
    eachWall(draft.body, foot, {size.x, size.z}, [&](int side, float width) {
        panel(side % 2 ? plain(draft.body, brick) : tiled(draft.body, tiles::portal), Vec3(0), {width, size.y});
    });
    plain(draft.body, stone).box(foot + Vec3(0, size.y + 0.25f, 0), {size.x + 0.6f, 0.5f, size.z + 0.6f});
    draft.solid(foot, size);
}

void windTower(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    // These walls have no top of their own. The slab closes them.
    walls(tiled(mesh, tiles::vents), foot, size);
    plain(mesh, stone).box(foot + Vec3(0, size.y + 0.12f, 0), {size.x + 0.4f, 0.25f, size.z + 0.4f});
}

void pool(Draft& draft, float radius, int sides) {
    // Goes up the outside, across the rim and down the inside to 0.5 m. The water lies at 0.55 m,
    // so the lower end of the profile is hidden.
    const std::vector<Vec2> rim{{radius, 0}, {radius, 0.7f}, {radius - 0.6f, 0.7f}, {radius - 0.6f, 0.5f}};
    plain(draft.body, stone).lathe(rim, sides, crease::flat);
    plain(draft.body, water).lathe({{radius - 0.6f, 0.55f}, {0, 0.55f}}, sides);
    // The collider is a filled hull 1.2 m high, above the 0.7 m rim, so things are stopped at the
    // edge and do not drop into the water.
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i)
        for (float y : {0.f, 1.2f})
            corners.emplace_back(radius * std::sin(2 * pi * i / sides), y, radius * std::cos(2 * pi * i / sides));
    draft.collider.add(Shape::hull(corners));
}

void jet(MeshBuilder& mesh, Vec3 foot, float height) {
    // Scales the width along with the height: a jet of 4 m is 0.48 m in radius at its foot.
    const auto placed = mesh.at(foot, Vec3(0), Vec3(height));
    plain(mesh, rgb(0xdff4fa)).lathe({{0.12f, 0}, {0.03f, 0.15f}, {0.09f, 0.8f}, {0, 1}}, 5);
}

}  // namespace

Prop minaret() {
    Draft draft;
    block(plain(draft.body, brick), Vec3(0), {3.4f, 4, 3.4f});
    for (float y : {4.f, 14.f}) {
        // Makes the two pieces meet: the lower goes from 1.47 to 1.27 m and the upper from 1.27 to
        // 1.07 m.
        const float radius = 1.55f - y * 0.02f;
        tiled(draft.body, tiles::shaft).lathe({{radius, y}, {radius - 0.2f, y + 10}}, 8);
    }
    // Starts just inside the shaft, which is 1.08 m in radius at this height, so the joint does
    // not show.
    plain(draft.body, lapis).lathe({{1.05f, 23.5f}, {2, 25}}, 8);
    plain(draft.body, stone).lathe({{2, 25}, {2, 26}, {0.8f, 26}, {0.8f, 29.5f}}, 8);
    plain(draft.body, turquoise).lathe({{0.8f, 29.3f}, {1.2f, 30.1f}, {0.75f, 31.2f}, {0, 32.4f}}, 8);
    draft.solid(Vec3(0), {3.4f, 24, 3.4f});
    return draft.finish();
}

Prop mosque() {
    Draft draft;
    hall(draft, {0, 0, -2}, {56, 8, 36}, tiles::niche, 7);
    // Stands on the roof of the first hall at 8 m and is 7 m high, which puts the dome's foot at
    // 15 m.
    hall(draft, {0, 8, -4}, {23, 7, 23}, tiles::niche, 7);
    dome(draft.body, {0, 15, -4}, 10.5f, 16);
    portal(draft, {0, 0, 16}, {17, 19, 7});
    for (float side : {-1.f, 1.f}) {
        // The minarets are 3.4 m wide, so their inner faces are at 8.6 m, just clear of the
        // portal's 8.5 m. `include` brings in their colliders too.
        draft.include(minaret(), {side * 10.3f, 0, 18});
        dome(draft.body, {side * 21, 8, 8}, 3.6f, 8);
    }
    return draft.finish();
}

Prop shrine() {
    Draft draft;
    hall(draft, Vec3(0), {14, 6.5f, 13}, tiles::niche, 4.7f);
    portal(draft, {0, 0, 6}, {7, 8.5f, 2});
    dome(draft.body, {0, 6.5f, 0}, 5, 12);
    return draft.finish();
}

Prop oldHouse(int seed, Vec2 size) {
    // The same seed gives the same house as long as the draws keep their order.
    Random random(seed);
    Draft draft;
    const float height = random.between(4.6f, 6.6f);
    hall(draft, Vec3(0), {size.x, height, size.y}, random.chance(0.3f) ? tiles::arcade : tiles::niche, 5.5f);
    plain(draft.detail, adobe).box({0, height + 0.2f, 0}, {size.x + 0.4f, 0.5f, size.y + 0.4f});
    // The wind tower goes to this side and the dome to the other, since a house can have both.
    // About one in ten has neither.
    const float side = random.chance(0.5f) ? 1 : -1;
    if (random.chance(0.75f))
        windTower(draft.body, {side * size.x * 0.27f, height, size.y * 0.25f},
                  {3.2f, random.between(5.5f, 8.5f), 2.6f});
    if (random.chance(0.6f))
        lowDome(draft.body, {-side * size.x * 0.18f, height, size.y * 0.15f}, std::min(size.x, size.y) * 0.26f,
                random.chance(0.25f) ? turquoise : adobe);
    return draft.finish();
}

Prop bazaar(int bays, bool gated) {
    constexpr float bay = 6, height = 6.5f, depth = 12;
    Draft draft;
    // With a pitch of one bay, each arch of the arcade lines up with a bay and the dome above it.
    hall(draft, Vec3(0), {bays * bay, height, depth}, tiles::arcade, bay);
    plain(draft.detail, stone).box({0, height + 0.1f, 0}, {bays * bay + 0.5f, 0.4f, depth + 0.5f});
    for (int i = 0; i < bays; ++i)
        lowDome(draft.body, {(i + 0.5f - bays / 2.f) * bay, height, 3}, 2.8f, i % 2 ? adobe : turquoise);
    if (gated) {
        // An odd row has a bay in the middle, and 9.6 m covers it with 1.8 m of each neighbour. An
        // even row has a pier there, and 12 m covers the two bays beside it.
        const float width = bays % 2 ? 1.6f * bay : 2 * bay;
        portal(draft, {0, 0, depth / 2 - 1}, {width, 12, 3.6f});
        // The front of the portal is 0.8 m beyond the hall, so the sign hangs 0.1 m before it.
        panel(tiled(draft.body, tiles::bazaarSign), {0, 10.1f, depth / 2 + 0.9f}, {7.2f, 1.8f});
    }
    return draft.finish();
}

Prop monument() {
    Draft draft;
    pool(draft, 13, 16);
    const std::vector<Vec2> rib{{10, 0}, {6.6f, 6},  {4.2f, 13},    {3, 20}, {3.4f, 26}, {5.6f, 31},
                                {2, 27}, {0.9f, 20}, {1.4f, 13.5f}, {4, 7},  {6.6f, 0}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Ribs stand on the diagonals and jets on the axes, so the jets rise between the ribs.
        const auto turned = draft.body.at(Vec3(0), {0, 45 + 90.f * quarter, 0});
        plain(draft.body, white).extrude(rib, -0.9f, 0.9f);
        const auto spun = draft.detail.at(Vec3(0), {0, 90.f * quarter, 0});
        jet(draft.detail, {0, 0.5f, 9.5f}, 4);
    }
    plain(draft.body, turquoise).lathe({{0, 11}, {2.6f, 15}, {1.7f, 21}, {2.2f, 26}, {0, 27}}, 8, crease::flat);
    // Uses a strip 32 pixels high from the glaze, one row of its stars. The disc below closes the
    // underside of this ring.
    tiled(draft.body, {tiles::glaze.x, tiles::glaze.y, tiles::glaze.width, 32}).lathe({{4.3f, 14}, {3.8f, 16.4f}}, 12);
    plain(draft.body, lapis).lathe({{0, 14}, {4.3f, 14}}, 12);
    plain(draft.body, gold).sphere({0, 31, 0}, Vec3(2.8f), 10, crease::flat);
    for (int ray = -2; ray <= 2; ++ray)
        for (float heading : {0.f, 90.f}) {
            const auto turned = draft.body.at({0, 31, 0}, {0, heading, ray * 32.f});
            // Ray 0 points straight up under both headings, so it is drawn for the first alone.
            // That leaves nine rays, which start inside the sphere.
            if (ray != 0 || heading == 0) draft.body.lathe({{0.55f, 2.6f}, {0, 5.6f}}, 3, crease::flat);
        }
    return draft.finish();
}

Prop skyTower() {
    Draft draft;
    hall(draft, Vec3(0), {26, 5, 26}, tiles::lobby, 8);
    plain(draft.body, stone).lathe({{9, 5}, {4.5f, 30}, {3, 104}}, 6, crease::flat);
    for (float y : {14.f, 34.f, 54.f}) {
        // Follows the shaft, which is 7.4 m in radius at 14 m and no more than 4.5 m from 30 m up,
        // so the collars stand out from it.
        const float radius = (y < 30 ? 7.4f : 4.5f) + 0.4f;
        plain(draft.body, turquoise)
            .lathe({{radius - 1, y - 1}, {radius, y}, {radius - 0.3f, y + 2}, {0, y + 4}}, 6, crease::flat);
    }
    // `x` is the height of a deck and `y` its radius. The top deck's roof ends at 109 m and hides
    // the foot of the mast at 107 m.
    for (const Vec2 deck : {Vec2(74, 8), Vec2(88, 11), Vec2(102, 8)}) {
        const float y = deck.x, radius = deck.y;
        plain(draft.body, white).lathe({{3, y - 3}, {radius, y}}, 10).lathe({{radius, y + 4}, {0, y + 7}}, 10);
        plain(draft.body, turquoise).lathe({{radius, y}, {radius, y + 4}}, 10);
    }
    plain(draft.body, red).lathe({{1.2f, 107}, {0.7f, 128}}, 4);
    plain(draft.body, white).lathe({{0.7f, 128}, {0.2f, 150}}, 4);
    return draft.finish();
}

Prop fountain() {
    Draft draft;
    pool(draft, 5, 8);
    plain(draft.detail, turquoise).lathe({{0.7f, 0.5f}, {0.35f, 1.4f}, {1.8f, 2}, {0, 1.9f}}, 8);
    jet(draft.detail, {0, 1.9f, 0}, 3);
    return draft.finish();
}

Prop gardenWall(float length, float height) {
    Draft draft;
    // The pitch grows with the height, so the bricks keep their proportions: a wall of 3 m aims at
    // panels of 7.2 m.
    hall(draft, Vec3(0), {length, height, 0.6f}, tiles::brick, 2.4f * height);
    return draft.finish();
}

}  // namespace qv::town
