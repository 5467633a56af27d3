// Each wheel is a ray with a spring and a damper on it. Their strength follows the car's mass, so that a lightened car
// keeps its ride height.
#pragma once

#include <array>

#include "vehicle/tuning.h"
#include "vehicle/wheel.h"

namespace qv {

class Body;

/// Kilograms that rest on a wheel.
float massOn(const Wheel& wheel, const VehicleTuning& tuning, float carMass);

/// One physics step: finds the ground below each wheel, sets its load and carries the body.
void stepSuspension(std::array<Wheel, 4>& wheels, Body& body, const VehicleTuning& tuning);

}  // namespace qv
