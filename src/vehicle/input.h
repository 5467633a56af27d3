// What a driver does with hands and feet. The player's controls, the opponent driver and the network all set this.
#pragma once

namespace qv {

/// Each is 0..1 unless it says otherwise, and stays as set. Keys may switch them fully on and off: the car smooths
/// them.
struct VehicleInput {
    float throttle = 0;
    float brake = 0;  ///< With automatic gears, held at a standstill it reverses, and the throttle then brakes.
    float steer = 0;  ///< -1 left to 1 right, as a share of the tightest turn that the car can hold at its speed.
    float handbrake = 0;
    float boost = 0;  ///< Nitro.
    float clutch = 0;
};

}  // namespace qv
