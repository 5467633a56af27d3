// How a race brings its cars to a stand once it is over.
#pragma once

#include "engine/core/node.h"

namespace qv {

struct Braking {
    float deceleration = 20;  ///< Metres a second squared.
    float standstill = 0.1f;  ///< Metres a second: slower than this, a car is stopped dead.
};

/// Slows the car's body for `duration` of game time, along the way it moves and never backwards. Ends early once the
/// body is gone; what holds the car after that is the caller's.
Routine brakeToStand(Ref<Node> car, Seconds duration, Braking braking);

}  // namespace qv
