// The two places of an interface element that slides in and out. The screens' builders put each element at one of
// them, and the animations move it between the two, so both read the same table.
#pragma once

#include "engine/core/math.h"

namespace qv {

/// Canvas units, anchored or local as the table says.
struct Travel {
    Vec2 shown;   ///< Where it stands while its screen is open.
    Vec2 hidden;  ///< Where it waits, off the screen or out of the way, while its screen is closed.
};

/// An element that slides along x alone, and keeps the y that its builder gave it.
struct TravelX {
    float shown, hidden;
};

}  // namespace qv
