/*
 * Passes the player's switches on to the car's parts, which hold the state. The gear lever works
 * both ways: moving it sets the gearbox's direction, and each frame onFrame writes that direction
 * back to it. All gear commands depend on isManual.
 */
#include "vehicle/dashboard/dashboard_inputs.h"

#include "engine/ui/slider.h"
#include "vehicle/vehicle.h"

namespace qv {

void DashboardInputs::toggleEngine() {
    if (vehicle && hub && hub->CanCarEngineOn()) vehicle->engine.toggle();
}

void DashboardInputs::stepHeadLights() {
    if (vehicle) vehicle->lights.stepHeadLights();
}

void DashboardInputs::stepFogLights() {
    // A false result means that the lights refused the step.
    if (vehicle && !vehicle->lights.stepFogLights() && hub) hub->onFogLightsRefused();
}

void DashboardInputs::toggleIndicators(Indicators side) {
    if (vehicle) vehicle->lights.toggleIndicators(side);
}

bool DashboardInputs::isManual() const {
    return vehicle && !vehicle->gearbox.automaticGear && vehicle->takesPlayerInput();
}

void DashboardInputs::shiftUp() {
    if (isManual()) vehicle->gearbox.shiftUp();
}

void DashboardInputs::shiftDown() {
    // Gear 0 is first gear, where a step down is ignored; neutral and reverse belong to the lever.
    if (isManual() && vehicle->gearbox.gear > 0) vehicle->gearbox.shiftDown();
}

void DashboardInputs::onCreate() {
    gearLever->changed.connect(*this, [this] { obeyLever(); });
}

void DashboardInputs::obeyLever() {
    const GearLever lever{static_cast<int>(gearLever->value())};
    if (isManual())
        vehicle->gearbox.selectDirection(lever == GearLever::Drive ? 1 : lever == GearLever::Reverse ? -1 : 0);
}

void DashboardInputs::onFrame() {
    if (!isManual()) return;
    const Gearbox& gearbox = vehicle->gearbox;
    // Neutral is tested first, as direction alone cannot tell it.
    const GearLever lever = gearbox.NGear           ? GearLever::Neutral
                            : gearbox.direction < 0 ? GearLever::Reverse
                                                    : GearLever::Drive;
    gearLever->setValue(static_cast<float>(lever));
}

}  // namespace qv
