// The player's choices that every car of a drive follows: the dashboards, the touch controls and the road effects
// read them. They last as long as the world.
#pragma once

#include "engine/core/world.h"

namespace qv {

enum class SpeedUnit { MilesPerHour = 0, KilometresPerHour = 1 };
enum class SteeringMode { Buttons = 0, Wheel = 1, Joystick = 2, Tilt = 3 };

struct VehicleSettings : Component {
    SpeedUnit speedUnit = SpeedUnit::KilometresPerHour;
    bool skidMarks = true;
    SteeringMode steeringMode = SteeringMode::Buttons;
};

inline VehicleSettings& vehicleSettings() {
    return world().root().getOrAdd<VehicleSettings>();
}

}  // namespace qv
