// The switches of one car's dashboard: engine, lights, indicators and gears. Without a car they do nothing.
#pragma once

#include "engine/core/component.h"
#include "vehicle/dashboard/dashboard_hub.h"
#include "vehicle/lights.h"

namespace qv {

class Slider;
class Vehicle;

/// The values of the gear lever's slider.
enum class GearLever { Drive = 0, Neutral = 1, Reverse = 2 };

class DashboardInputs : public Component {
public:
    Ref<Vehicle> vehicle;
    Ref<DashboardHub> hub;
    /// With manual gears it chooses the direction, and follows when keys choose another.
    Ref<Slider> gearLever;

    /// Only when there is a hub and it agrees.
    void toggleEngine();
    void stepHeadLights();
    void stepFogLights();
    void toggleIndicators(Indicators side);
    /// Among the forward gears.
    void shiftUp();
    void shiftDown();

    void onCreate() override;
    void onFrame() override;

private:
    bool isManual() const;
    void obeyLever();
};

}  // namespace qv
