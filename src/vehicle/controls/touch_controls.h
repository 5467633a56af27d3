// The pedals, steering and accessory buttons on the screen: which of them show, and what they ask of the car.
#pragma once

#include "engine/ui/button.h"
#include "vehicle/controls/touch_axes.h"
#include "vehicle/features.h"
#include "vehicle/input.h"
#include "vehicle/vehicle_settings.h"

namespace qv {

class TouchControls : public Component {
public:
    /// It shows only while the active player vehicle has the feature.
    struct Accessory {
        Ref<Node> button;
        bool VehicleFeatures::*feature;
    };

    /// The settings' choice, for every drive.
    static SteeringMode steeringMode() { return vehicleSettings().steeringMode; }
    bool gradualThrottle = false;
    /// From the number that the settings store; one that names no mode changes nothing.
    static void setSteeringMode(int stored);

    Ref<Button> left, right, gas, brake, handbrake, nitro;
    Ref<TouchAxis> wheel, stick, gradualGas;
    std::vector<Accessory> accessories;

    /// Without the arrows, which steer as keys do.
    VehicleInput read() const;
    /// -1, 0 or 1.
    float arrows() const;

    void onWake() override { showWhatApplies(); }
    void onFrame() override { showWhatApplies(); }

private:
    float steer() const;
    void showWhatApplies();
};

}  // namespace qv
