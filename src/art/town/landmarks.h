// The buildings that a driver finds the way by.
#pragma once

#include "art/scenery/prop.h"

namespace qv::town {

/// 56 m wide and 40 m deep: a tiled portal between two minarets, arcaded wings and a turquoise dome 38 m high.
Prop mosque();
/// A domed brick hall 14 m square.
Prop shrine();
/// 3 m across and 32 m tall.
Prop minaret();
/// A mud-brick house with a wind tower or a small dome, chosen by `seed`.
Prop oldHouse(int seed = 1, Vec2 size = {14, 14});
/// A row of vaulted shops, 6 m for each of its bays and 12 m deep; with a gate in the middle when `gated`.
Prop bazaar(int bays = 9, bool gated = true);
/// The Sun Monument: four stone ribs that lift a golden sun 34 m over a pool 26 m across.
Prop monument();
/// A broadcasting mast of 150 m, for the skyline.
Prop skyTower();
/// A round pool with a jet, 10 m across.
Prop fountain();
/// A brick wall with a tiled band, along X.
Prop gardenWall(float length, float height = 3);

}  // namespace qv::town
