/*
 * Gives the player's car a driver component that suits the drive, for a race along waypoints or
 * for a parking route. update() does this once for each new car while the autopilot is on, and
 * setOn() switches the driver it has already added.
 */
#include "play/autopilot.h"

#include "driving/hub/gplay_level_manager.h"
#include "driving/parking/parking_layout.h"
#include "driving/race/race_track.h"
#include "engine/core/world.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "vehicle/fleet.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/vehicle.h"

namespace qv::play {
namespace {

constexpr float fullSkill = 1;

/// Each kind of drive that has a goal adds its own driver here.
Component* addDriver(Node& car) {
    const auto* level = world().find<GPlayLevel_Manager>();
    if (level && level->_CurrentRaceSetup)
        return &car.add<OpponentDriver>(level->_CurrentRaceSetup->WaypointsContainer, fullSkill);
    if (level && level->CurrentParkingSetup) return &car.add<ParkingDriver>(level->CurrentParkingSetup->route);
    const auto* legacy = world().find<Gameplay_LevelManager>();
    if (!legacy) return nullptr;
    // A track without a route does not end the search: the parking route is still tried.
    if (const Race_Setup* track = legacy->currentTrack(); track && track->route)
        return &car.add<OpponentDriver>(track->route, fullSkill);
    if (std::vector<ParkingLeg> legs = legacy->parkingRoute(); !legs.empty())
        return &car.add<ParkingDriver>(std::move(legs));
    return nullptr;
}

}  // namespace

void Autopilot::setOn(bool on) {
    on_ = on;
    if (driver_) driver_->setEnabled(on);
}

void Autopilot::update() {
    if (!on_ || !Fleet::exists() || !fleet().activePlayerVehicle) return;
    Node& car = fleet().activePlayerVehicle->node();
    if (car_.get() == &car) return;
    // Noted before the driver is chosen, so a car for which addDriver finds nothing is not tried
    // again on every frame.
    car_ = car;
    driver_ = addDriver(car);
}

}  // namespace qv::play
