// What the other cars leave a driver: which part of the road's width is free, and how fast it may go.
#pragma once

#include "vehicle/route.h"

namespace qv {

class Vehicle;

struct RoadAhead {
    /// Offsets from the road's middle, in metres, between which the car's own middle should stay.
    float left = 0, right = 0;
    float speed = 0;       ///< Metres a second at which it runs into nobody.
    bool crowded = false;  ///< Another car has narrowed the way.
    bool passed = false;   ///< A car that is no slower is coming by.
};

/// `wantedOffset` is where the car would drive on an empty road. It pulls out round a car that it is catching fast, and
/// when `eager` round any that is close ahead.
RoadAhead lookAhead(const Vehicle& car, const Route& route, Route::Place place, float wantedOffset, bool eager);

/// The first spot on the route, from that distance back, where a car can be put down clear of all others.
Pose freeSpot(const Vehicle& car, const Route& route, float distance);

}  // namespace qv
