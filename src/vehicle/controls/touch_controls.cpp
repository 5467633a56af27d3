/*
 * Reads the on-screen controls into one VehicleInput and shows the ones that suit the steering
 * mode, the throttle setting and the active car. PlayerControls merges the result with keys and
 * gamepad.
 */
#include "vehicle/controls/touch_controls.h"

#include "engine/device/device.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

float held(const Ref<Button>& button) {
    return button->isHeld() ? 1 : 0;
}

}  // namespace

void TouchControls::setSteeringMode(int stored) {
    // Checked before the cast: a number outside the modes leaves the setting as it was.
    if (stored >= 0 && stored <= static_cast<int>(SteeringMode::Tilt))
        vehicleSettings().steeringMode = SteeringMode{stored};
}

VehicleInput TouchControls::read() const {
    return {.throttle = gradualThrottle ? gradualGas->value() : held(gas),
            .brake = held(brake),
            .steer = steer(),
            .handbrake = held(handbrake),
            .boost = held(nitro)};
}

float TouchControls::arrows() const {
    // Both arrows held cancel out: 1 - 1 = 0.
    return held(right) - held(left);
}

float TouchControls::steer() const {
    switch (steeringMode()) {
        case SteeringMode::Wheel: return wheel->value();
        case SteeringMode::Joystick: return stick->value();
        case SteeringMode::Tilt: return device().tilt().value_or(0);
        // The arrows are left out here because PlayerControls takes them from arrows() and winds
        // them up gradually, as it does keys.
        default: return 0;
    }
}

void TouchControls::showWhatApplies() {
    left->node().setShown(steeringMode() == SteeringMode::Buttons);
    right->node().setShown(steeringMode() == SteeringMode::Buttons);
    wheel->node().setShown(steeringMode() == SteeringMode::Wheel);
    stick->node().setShown(steeringMode() == SteeringMode::Joystick);
    gas->node().setShown(!gradualThrottle);
    gradualGas->node().setShown(gradualThrottle);

    const Vehicle* car = fleet().activePlayerVehicle.get();
    // With no active car, every accessory button is hidden.
    for (const auto& [button, feature] : accessories) button->setShown(car && car->features.*feature);
}

}  // namespace qv
