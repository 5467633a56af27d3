// The player's choices that every car of a drive follows. They last as long as the world.
#pragma once

#include "engine/core/world.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"

namespace qv {

struct VehicleSettings : Component {
    SpeedUnit speedUnit = SpeedUnit::KilometresPerHour;
    bool skidMarks = true;
    SteeringMode steeringMode = SteeringMode::Buttons;
};

inline VehicleSettings& vehicleSettings() {
    return world().root().getOrAdd<VehicleSettings>();
}

}  // namespace qv
