/*
 * Builds the fuel station and its badge from blocks, walls and panels in a `Draft`. Canopy,
 * columns and shop go into `body` and show from afar, while the pumps and their plinths are
 * `detail`. The canopy and the columns both take their height from `fuelForecourt`, so they keep
 * meeting when it changes.
 */
#include "art/town/fuel_station.h"

#include "art/town/draft.h"

namespace qv::town {
namespace {

using namespace colors;

void addPumpRow(Draft& draft, float z) {
    block(plain(draft.detail, gold), {0, 0, z}, {13, 0.2f, 1.3f});
    // One box stands for the plinth, the pumps and the feet of the columns, so nothing drives
    // between the pumps of a row.
    draft.solid({0, 0, z}, {13, 1.8f, 1.1f});
    for (float side : {-1.f, 1.f}) {
        walls(plain(draft.body, white), {side * 5.6f, 0, z}, {0.6f, fuelForecourt.y, 0.6f});
        walls(tiled(draft.detail, tiles::pump), {side * 2.2f, 0.2f, z}, {1.1f, 2, 0.7f});
        plain(draft.detail, red).floor({side * 2.2f, 2.2f, z}, {1.1f, 0.7f});
    }
}

void addCanopy(MeshBuilder& mesh) {
    const Vec2 plan{fuelForecourt.x, fuelForecourt.z};
    plain(mesh, white).box({0, fuelForecourt.y + 0.15f, 0}, {plan.x + 0.3f, 0.3f, plan.y + 0.3f});
    block(plain(mesh, red), {0, fuelForecourt.y + 0.3f, 0}, {plan.x, 1, plan.y});
    // The plan is 0.2 m larger than the red band, which holds the signs 0.1 m clear of it and
    // keeps the surfaces from flickering.
    eachWall(mesh, {0, fuelForecourt.y + 0.3f, 0}, plan + 0.2f, [&](int, float) {
        panel(tiled(mesh, tiles::fuelSign), Vec3(0), {7.2f, 1.8f});
    });
}

}  // namespace

Prop fuelStation() {
    Draft draft;
    addCanopy(draft.body);
    for (float z : {-3.8f, 3.8f}) addPumpRow(draft, z);
    const Vec3 shop{0, 0, -17}, size{17, 4.4f, 7};
    walls(tiled(draft.body, tiles::kiosk), shop, size, 8);
    plain(draft.body, white).box(shop + Vec3(0, size.y + 0.2f, 0), {size.x + 1, 0.4f, size.z + 1});
    draft.solid(shop, size);
    return draft.finish();
}

Prop fuelBadge() {
    Draft draft;
    // Sides 0 and 2 are the 2.4 m faces, and the odd ones the 0.2 m edges.
    eachWall(draft.body, {0, -1.2f, 0}, {2.4f, 0.2f}, [&](int side, float width) {
        panel(side % 2 ? plain(draft.body, white) : tiled(draft.body, tiles::fuelBadge), Vec3(0), {width, 2.4f});
    });
    return draft.finish();
}

}  // namespace qv::town
