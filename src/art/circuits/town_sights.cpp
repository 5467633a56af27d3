/*
 * Models sights of brick, adobe and tile from a few shared shapes: a pointed arch, a wall pierced
 * by it, a round tower, a walled ward and a portal. Each sight fills a draft, putting its masses
 * in the body and battlements or a thin panel in the detail, and returns what finishing the draft
 * gives. Y = 0 is the ground, and several shapes start metres below it so that no gap shows where
 * the land falls away.
 */
#include "art/circuits/sights.h"
#include "art/town/draft.h"

namespace qv::sights {
namespace {

using namespace town;

/// The line of a pointed arch that stands on Y = 0, from one foot to the other.
std::vector<Vec2> arch(Vec2 size) {
    std::vector<Vec2> line{{0.5f, 0}, {0.5f, 0.52f}, {0.41f, 0.74f}, {0.2f, 0.89f}, {0, 1}};
    // Mirrors the right half without its peak, which would otherwise be there twice: five points
    // and four more. The line runs from the right foot over to the left one.
    for (int i = 3; i >= 0; --i) line.push_back(line[i] * Vec2(-1, 1));
    for (Vec2& point : line) point *= size;
    return line;
}

// One outline, up over the arch and back round the outside, like a U upside down, so the opening
// is no hole. The opening must be narrower and lower than the wall.
std::vector<Vec2> archedWall(Vec2 wall, Vec2 opening) {
    std::vector<Vec2> outline = arch(opening);
    const float half = wall.x / 2;
    outline.insert(outline.end(), {{-half, 0}, {-half, wall.y}, {half, wall.y}, {half, 0}});
    return outline;
}

void roundTower(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
    // Never read again, but it must stay in scope: while it lives, the shapes below are placed
    // relative to the foot.
    const auto placed = mesh.at(foot);
    plain(mesh, colors::adobe).lathe({{radius * 1.2f, -3}, {radius * 0.85f, height - 1.6f}}, 8);
    plain(mesh, shade(colors::adobe, 1.12f))
        .lathe({{radius * 0.85f, height - 1.6f}, {radius, height - 1.2f}, {radius, height}, {0, height}}, 8, 30);
}

/// A square of walls with a tower on each corner.
void ward(Draft& draft, Vec3 foot, Vec3 size, Area tile) {
    walls(tiled(draft.body, tile), foot, size, size.y * 0.95f);
    plain(draft.body, colors::adobe).floor(foot + Vec3(0, size.y, 0), {size.x, size.z});
    // The towers take their size from the height of the walls: 10 m walls get towers 14.5 m tall
    // with a radius of 4.2 m.
    for (float x : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
            roundTower(draft.body, foot + size * Vec3(x, 0, z), size.y * 0.42f, size.y * 1.45f);
    eachWall(draft.detail, foot + Vec3(0, size.y, 0), {size.x, size.z}, [&](int, float width) {
        plain(draft.detail, shade(colors::adobe, 1.1f));
        // Triangular merlons, 2 m wide at steps of 2.4 m. The 4 m left free at either end are for
        // the corner towers.
        for (float x = 4 - width / 2; x < width / 2 - 4; x += 2.4f)
            bothSides(draft.detail, {x - 1, 0, 0}, {x, 1.5f, 0}, {x + 1, 0, 0});
    });
}

void portal(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    // Side 0 carries the tiled picture of the portal; the others are bare brick.
    eachWall(mesh, foot, {size.x, size.z}, [&](int side, float width) {
        panel(side ? plain(mesh, colors::brick) : tiled(mesh, tiles::portal), Vec3(0), {width, size.y});
    });
    plain(mesh, colors::stone).box(foot + Vec3(0, size.y + 0.2f, 0), {size.x + 0.6f, 0.4f, size.z + 0.6f});
}

}  // namespace

Prop cityGate(float span) {
    constexpr float height = 16, depth = 6, wing = 8;
    Draft draft;
    MeshBuilder& mesh = draft.body;
    plain(mesh, colors::brick).extrude(archedWall({span + 3, height}, {span + 1, 13.5f}), -depth / 2, depth / 2);
    // The inner arch followed by the outer one backwards closes a band that overlaps the edge of
    // the brick opening and stands 0.25 m proud of it. Its inside is as wide as the road up to
    // about 6.5 m, where the arch begins to close.
    std::vector<Vec2> trim = arch({span, 12.6f});
    std::ranges::reverse_copy(arch({span + 2.6f, 14}), std::back_inserter(trim));
    plain(mesh, colors::turquoise).extrude(trim, -depth / 2 - 0.25f, depth / 2 + 0.25f);
    walls(tiled(mesh, tiles::glaze), {0, 14.2f, 0}, {span + 3, 2.4f, depth + 0.7f}, 4.8f);
    plain(mesh, colors::stone).box({0, 16.8f, 0}, {span + 3.6f, 0.5f, depth + 1.3f});
    for (float side : {-1.f, 1.f}) {
        // Each wing begins 1 m beyond the road's edge and so runs half a metre into the end of the
        // arched wall, which leaves no slit.
        const Vec3 foot{side * (span / 2 + 1 + wing / 2), 0, 0}, size{wing, 6.5f, depth + 1.4f};
        block(plain(mesh, colors::brick), foot - Vec3(0, 3, 0), {wing, 3, size.z});
        // Two storeys of 6.5 m bring the wing to 13 m, which is where its cap and towers start.
        for (float y : {0.f, size.y}) walls(tiled(mesh, tiles::niche), foot + Vec3(0, y, 0), size);
        plain(mesh, colors::stone).box(foot + Vec3(0, 13.2f, 0), {wing + 0.6f, 0.4f, size.z + 0.6f});
        for (float x : {-2.6f, 2.6f}) {
            // `x * side` is negative for the tower nearer the road. It keeps its full height and
            // ends at 25.8 m; the outer one, at 0.7, ends near 22 m.
            const auto placed = mesh.at(foot + Vec3(x, 13, 0), Vec3(0), {1, x * side < 0 ? 1.f : 0.7f, 1});
            tiled(mesh, tiles::shaft).lathe({{1.05f, 0}, {0.85f, 9}}, 6);
            plain(mesh, colors::turquoise).lathe({{0.85f, 9}, {1.35f, 10}, {0.9f, 11.4f}, {0, 12.8f}}, 6);
        }
    }
    return draft.finish();
}

Prop bridgeBay() {
    Draft draft;
    // The opening leaves 0.9 m at each end, so two bays side by side share a pillar of 1.8 m.
    plain(draft.body, colors::brick).extrude(archedWall({6, 6}, {4.2f, 5}), -0.6f, 0.6f);
    walls(tiled(draft.body, tiles::glaze), {0, 6, 0}, {6, 1, 1.2f}, 3);
    plain(draft.body, colors::stone).floor({0, 7, 0}, {6, 1.2f});
    block(draft.body, {0, -8, 0}, {6, 8, 1.2f});
    // Lies 3 cm in front of the wall, or the two surfaces would flicker.
    panel(tiled(draft.detail, tiles::brick), {0, 5, 0.63f}, {6, 1});
    return draft.finish();
}

Prop bigWheel() {
    constexpr int cabins = 12;
    constexpr float radius = 20, hubHeight = 25;
    constexpr Color paints[] = {colors::red, colors::gold, colors::turquoise};
    Draft draft;
    MeshBuilder& mesh = draft.body;
    const Vec3 hub{0, hubHeight, 0};
    // Cabin 0 is at the top. An index of 12 comes round to it again, so the last piece of the rim
    // closes the circle without a special case.
    const auto onRim = [&](int i) {
        return hub + Vec3(std::sin(2 * pi * i / cabins), std::cos(2 * pi * i / cabins), 0) * radius;
    };
    for (float x : {-10.f, 10.f})
        for (float z : {-4.f, 4.f}) plain(mesh, colors::lapis).cylinder({x, -2, z}, hub + Vec3(0, 0, z / 3), 0.55f, 4);
    plain(mesh, colors::gold).cylinder(hub - Vec3(0, 0, 2), hub + Vec3(0, 0, 2), 1.8f, 8);
    for (int i = 0; i < cabins; ++i) {
        plain(mesh, colors::white).cylinder(hub, onRim(i), 0.25f, 3).cylinder(onRim(i), onRim(i + 1), 0.4f, 3);
        // Moved to the rim but not turned with it, so each cabin hangs upright; the lowest ends
        // 1.4 m above the ground.
        const auto hung = mesh.at(onRim(i));
        plain(mesh, paints[i % 3]).lathe({{0, -3.6f}, {1.8f, -3}, {1.9f, -1}, {0, 0}}, 5, crease::flat);
    }
    return draft.finish();
}

Prop caravanserai() {
    Draft draft;
    ward(draft, Vec3(0), {56, 7.5f, 44}, tiles::niche);
    portal(draft.body, {0, 0, 21}, {14, 15, 6});
    // The dome starts at the height of the ward's roof and rises to 22.1 m, over the top of the
    // portal.
    const auto behindPortal = draft.body.at({0, 7.5f, 8});
    plain(draft.body, colors::adobe).lathe({{7, 0}, {7, 5}}, 10);
    plain(draft.body, colors::turquoise).lathe({{7.3f, 5}, {6.8f, 9}, {4, 12.6f}, {0, 14.6f}}, 10, crease::flat);
    return draft.finish();
}

Prop citadel() {
    Draft draft;
    ward(draft, Vec3(0), {64, 10, 50}, tiles::brick);
    // Each tier stands on the roof of the one below: 10, then 10 + 9 = 19, then 19 + 8 = 27 for
    // the last tower. Whoever changes one height must move all that is above it.
    ward(draft, {4, 10, -3}, {36, 9, 28}, tiles::niche);
    ward(draft, {7, 19, -5}, {15, 8, 13}, tiles::arcade);
    portal(draft.body, {-8, 0, 24}, {12, 14, 5});
    roundTower(draft.body, {7, 27, -5}, 3.4f, 12);
    return draft.finish();
}

Prop iceHouse() {
    std::vector<Vec2> steps;
    for (int step = 0; step < 7; ++step) {
        // An exponent below 1 makes the cone bulge: step 3 has a radius of about 6 m, where a
        // straight cone would have 5.1.
        const float radius = 9 * std::pow(1 - step / 7.f, 0.72f);
        // Two points to a step make a nearly upright face, and the jump in to the next radius
        // makes the ledge.
        steps.insert(steps.end(), {{radius, step * 2.1f}, {radius - 0.4f, step * 2.1f + 2.1f}});
    }
    steps.emplace_back(0, 15.4f);
    Draft draft;
    plain(draft.body, colors::adobe).lathe(steps, 10, 40);
    walls(tiled(draft.body, tiles::niche), {0, 0, 8}, {4, 4, 3});
    plain(draft.body, colors::adobe).floor({0, 4, 8}, {4, 3});
    return draft.finish();
}

}  // namespace qv::sights
