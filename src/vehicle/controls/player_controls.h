// Drives the active player vehicle from the keyboard, the gamepad and the on-screen controls, all at once. While it is
// live and game time runs, the arrows and the gamepad belong to the car; otherwise to the interface.
#pragma once

#include "engine/core/component.h"
#include "vehicle/input.h"

namespace qv {

class ChaseCamera;
class TouchControls;
class Vehicle;

class PlayerControls : public Component {
public:
    PlayerControls();

    Ref<TouchControls> touch;
    Ref<ChaseCamera> camera;  ///< The player can look round with it.

    /// Lets go of the pedals and the wheel.
    void onSleep() override;

private:
    void work();
    void takeKeys(bool take);
    void windSteering(float kmh);
    VehicleInput read() const;

    bool hasKeys_ = false;
    float keySteer_ = 0;  ///< Of the keys and the arrows on the screen, -1..1.
    Ref<Vehicle> driven_;
};

}  // namespace qv
