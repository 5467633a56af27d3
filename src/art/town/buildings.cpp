/*
 * Turns a building plan into a prop: walls first, then the ground floor and the roof, and
 * balconies where the facade has them. The large surfaces go to the draft's `body` and most small
 * parts to its `detail`. One generator, seeded from the plan, runs through these steps in order,
 * so an extra draw in one changes what the later ones make.
 */
#include "art/town/buildings.h"

#include "art/town/draft.h"

namespace qv::town {
namespace {

constexpr float groundHeight = 4.2f, storeyHeight = 3.1f, windowPitch = 3.4f, shopWidth = 7.5f;  // Metres.
constexpr Color awningColors[] = {colors::red, colors::green, colors::turquoise, colors::gold, colors::lapis};

// Rounds to the nearest whole number, so pieces are stretched or squeezed a little to fill the
// wall: 12 m at a pitch of 3.4 takes 4 windows of 3 m. The minimum of 1 keeps callers from
// dividing by zero.
int timesFitting(float length, float pitch) {
    return std::max(1, static_cast<int>(std::lround(length / pitch)));
}

/// Covers a wall with as few pieces of the facade's tile as will do.
void upperWall(MeshBuilder& mesh, float width, const BuildingPlan& plan, Color tint) {
    const Area whole = tiles::facade(plan.facade);
    const int windows = timesFitting(width, windowPitch), cell = whole.width / facadeCells.x;
    const float pitch = width / windows;
    for (int storey = 0; storey < plan.storeys; storey += facadeCells.y) {
        for (int window = 0; window < windows; window += facadeCells.x) {
            // The pieces at the end take only the cells they need: 10 windows become 4, 4 and 2,
            // and 8 storeys become 6 and 2, so that no window is cut.
            const IVec2 cells = glm::min(facadeCells, IVec2(windows - window, plan.storeys - storey));
            tiled(mesh, {whole.x, whole.y, cells.x * cell, cells.y * cell}, tint);
            panel(mesh, {width / 2 - (window + cells.x / 2.f) * pitch, groundHeight + storey * storeyHeight, 0},
                  Vec2(cells) * Vec2(pitch, storeyHeight));
        }
    }
}

void partyWall(MeshBuilder& mesh, float width, const BuildingPlan& plan, Color tint) {
    Area tile = tiles::facade(plan.facade);
    // One panel covers the whole side, ground floor included, hence the extra row: 3 storeys show
    // 4 rows of the tile. Beyond 5 storeys the 6 rows are stretched.
    tile.height = tile.height / facadeCells.y * std::min(plan.storeys + 1, facadeCells.y);
    panel(tiled(mesh, tile, tint), Vec3(0), {width, groundHeight + plan.storeys * storeyHeight});
}

void awning(MeshBuilder& mesh, float x, float width, Color color) {
    const Vec3 left{width / 2, 0, 0}, root{x, 2.75f, 0}, edge{x, 2.4f, 1.3f};
    plain(mesh, color).quad(edge + left, root + left, root - left, edge - left);
    // The same slope with its corners in the opposite order, to be seen from below, and darker.
    plain(mesh, shade(color, 0.8f)).quad(edge - left, root - left, root + left, edge + left);
    panel(plain(mesh, colors::white), edge - Vec3(0, 0.18f, 0), {width, 0.18f});
}

bool hasShops(GroundFloor floor, int side) {
    return (floor == GroundFloor::Shops && side == 0) || (floor == GroundFloor::CornerShops && side != 2);
}

void addGroundFloor(Draft& draft, const BuildingPlan& plan, Random& random) {
    int shop = random.below(shopCount);
    eachWall(draft.body, Vec3(0), plan.size, [&](int side, float width) {
        // The other sides of a terraced building are covered to the ground by `partyWall`.
        if (plan.terraced && side != 0) return;
        if (!hasShops(plan.groundFloor, side)) {
            tiled(draft.body, plan.groundFloor == GroundFloor::Lobby ? tiles::lobby : tiles::doorway);
            return panels(draft.body, Vec3(0), {width, groundHeight}, side == 0 ? shopWidth : 1.6f * shopWidth);
        }
        const int count = timesFitting(width, shopWidth);
        for (int i = 0; i < count; ++i) {
            const float each = width / count, x = (i + 0.5f) * each - width / 2;
            // As 5 and 16 have no common factor, all 16 shops appear before one repeats. The count
            // runs on from wall to wall, and `tiles::shop` wraps it: 19 shows the same tile as 3.
            panel(tiled(draft.body, tiles::shop(shop += 5)), {x, 0, 0}, {each, groundHeight});
            if (side != 0 || !random.chance(0.45f)) continue;
            // `eachWall` places only `body`, so `detail` has to be moved to the front wall here.
            // The move needs a named variable that lives until the awning is built.
            const auto front = draft.detail.at({0, 0, plan.size.y / 2});
            awning(draft.detail, x, each - 0.6f, random.pick(awningColors));
        }
    });
}

/// What a driver sees of a box that juts from a wall which faces +Z: its front, its ends and its underside.
void jutting(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    eachWall(mesh, foot, {size.x, size.z}, [&](int side, float width) {
        if (side != 2) panel(mesh, Vec3(0), {width, size.y});
    });
    // Turns the floor over, so that it faces down as the underside. The top is left out.
    const auto upsideDown = mesh.at(foot, {180, 0, 0});
    mesh.floor(Vec3(0), {size.x, size.z});
}

void addBalconies(MeshBuilder& mesh, const BuildingPlan& plan) {
    // The same pitch as in `upperWall`, so that the balconies line up with the second and third
    // windows from one corner. They start on the wall and reach out 0.9 m.
    const float pitch = plan.size.x / timesFitting(plan.size.x, windowPitch);
    plain(mesh, shade(wallColor(plan.facade), 1.05f));
    for (int storey = 0; storey < std::min(plan.storeys, 3); ++storey)
        jutting(mesh,
                {plan.size.x / 2 - 2 * pitch, groundHeight + storey * storeyHeight + 0.15f, plan.size.y / 2 + 0.45f},
                {2 * pitch - 0.3f, 1, 0.9f});
}

void addRoof(Draft& draft, const BuildingPlan& plan, Random& random) {
    const float top = groundHeight + plan.storeys * storeyHeight;
    const Color wall = wallColor(plan.facade);
    plain(draft.body, colors::roof).floor({0, top, 0}, plan.size);
    jutting(plain(draft.detail, glm::mix(wall, colors::white, 0.5f)), {0, top - 0.1f, 0},
            {plan.size.x + 0.6f, random.between(0.5f, 0.8f), plan.size.y + 0.6f});
    // Leaves before the stair house is drawn, so terraced buildings have none.
    if (plan.terraced) return;
    // Even at the ends of its range the stair house stays on the roof: its edge reaches 0.25 +
    // 0.15 = 0.4 of the width from the middle.
    const Vec3 stairs{random.between(-0.25f, 0.25f) * plan.size.x, top, plan.size.y * 0.2f};
    block(plain(plan.storeys > 7 ? draft.body : draft.detail, shade(wall, 0.92f)), stairs,
          {plan.size.x * 0.3f, 3, plan.size.y * 0.35f});
}

}  // namespace

Prop building(const BuildingPlan& plan) {
    Random random(plan.seed);
    Draft draft;
    const Color tint{random.between(0.95f, 1), random.between(0.92f, 0.97f), random.between(0.88f, 0.97f), 1};
    eachWall(draft.body, Vec3(0), plan.size, [&](int side, float width) {
        (plan.terraced && side != 0 ? partyWall : upperWall)(draft.body, width, plan, tint);
    });
    addGroundFloor(draft, plan, random);
    addRoof(draft, plan, random);
    const bool hasBalconies = plan.facade == Facade::Balconies || plan.facade == Facade::WhiteStone;
    // Wider than 12 m means at least 4 windows, enough for the balconies' place.
    if (hasBalconies && plan.size.x > 12) addBalconies(draft.detail, plan);
    draft.solid(Vec3(0), {plan.size.x, groundHeight + plan.storeys * storeyHeight, plan.size.y});
    return draft.finish();
}

Prop shopBlock(int seed, Vec2 size) {
    Random random(seed);
    // Two to five storeys. The first six facades leave out the two of glass. Braces evaluate from
    // left to right, so the storeys are always drawn before the facade.
    return building({size, 2 + random.below(4), static_cast<Facade>(random.below(6)), GroundFloor::CornerShops, seed});
}

Prop towerBlock(int seed, Vec2 size) {
    constexpr Facade facades[] = {Facade::BlueGlass, Facade::GreenGlass, Facade::Travertine, Facade::WhiteStone};
    Random random(seed);
    // With 8 to 17 storeys, towers always pass the limit of 7 in `addRoof`, which puts their stair
    // house in `body`.
    return building({size, 8 + random.below(10), random.pick(facades), GroundFloor::Lobby, seed});
}

}  // namespace qv::town
