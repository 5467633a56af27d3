// Whether the player could see a car that stood at some point.
#pragma once

#include "engine/core/math.h"

namespace qv {

/// Metres, beyond which a car is a speck in the haze.
constexpr float sightRange = 230;

/// False outside the main camera's view, beyond the range, behind buildings, and when there is no camera.
bool isInSight(Vec3 point);

}  // namespace qv
