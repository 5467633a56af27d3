// A fuel station: a canopy over two rows of pumps, with a shop behind. Cars drive through it along X.
#pragma once

#include "art/scenery/prop.h"

namespace qv::town {

/// Metres. The room under the canopy, which stands on the origin.
constexpr Vec3 fuelForecourt{22, 5, 18};

Prop fuelStation();
/// A board with a pump on both faces, 2.4 m square round its origin.
Prop fuelBadge();

}  // namespace qv::town
