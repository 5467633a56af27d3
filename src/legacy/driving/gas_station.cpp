/*
 * Turns trigger events from the player's car into station service and reset points. A station's
 * forecourt reports arrivals and stays: arrive clears the hub's InGasStationMenu flag, and stay
 * sets it once it has asked for the menu, so one visit asks once. While the engine runs, stay
 * starts a spaced notice instead. A reset zone stores its spawn point on the car and may then ask
 * the hub for a reset.
 */
#include "legacy/driving/gas_station.h"

#include "engine/core/world.h"
#include "engine/physics/trigger.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/upkeep.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

bool isPlayer(const Node& visitor) {
    return visitor.tag() == "Player";
}

}  // namespace

void GasStation_Manager::onStart() {
    mainCamera = GameplayM_Script->MainCamera;
    // Only free drive keeps its stations open; elsewhere the forecourt and the sign that shows it are off.
    const bool isOpen = handedOverMode() == GameMode::FreeDrive;
    Trigger& forecourt = *node().get<Trigger>();
    forecourt.setEnabled(isOpen);
    if (GasSation_Icon) GasSation_Icon->setShown(isOpen);
    forecourt.entered.connect(*this, [this](Node& visitor) { arrive(visitor); });
    forecourt.stayed.connect(*this, [this](Node& visitor) { stay(visitor); });
}

void GasStation_Manager::onLateFrame() {
    if (!mainCamera || !GasSation_Icon) return;
    // Height is dropped so that the sign turns about the vertical only and does not tilt towards a
    // high camera.
    const Vec3 toCamera = (mainCamera->worldPosition() - GasSation_Icon->worldPosition()) * Vec3(1, 0, 1);
    // With the camera almost straight above or below, no direction is left to face, so the sign
    // keeps its last turn.
    if (glm::length(toCamera) > 0.01f) GasSation_Icon->setWorldRotation(facing(toCamera));
}

bool GasStation_Manager::engineRuns() const {
    const Vehicle* car = GameplayM_Script->playerVehicle();
    return car && car->engine.engineRunning;
}

void GasStation_Manager::arrive(Node& visitor) {
    // Driving in again lets the menu open at the next stop.
    if (isPlayer(visitor) && engineRuns()) GameplayM_Script->fuel.InGasStationMenu = false;
}

void GasStation_Manager::stay(Node& visitor) {
    GameplayManager& hub = *GameplayM_Script;
    // A tank that ran dry on the forecourt has the fuel-end menu open already, which serves it.
    if (!isPlayer(visitor) || hub.fuel.InGasStationMenu || hub.fuel.FuelEnded) return;
    // Tested before the engine, so a car with unlimited fuel gets a notice at most and never the
    // menu.
    if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited) {
        if (!notificationCoroutineRunning) notice_ = run(notice(texts::legacy::drive::usingUnlimitedFuel));
    } else if (!engineRuns()) {
        hub.GasStationFuel_Manager(static_cast<int>(LegacyStationCode::Open));
        // Set even when Open refuses a full tank; otherwise the refusal would repeat for as long
        // as the car stands there.
        hub.fuel.InGasStationMenu = true;
    } else if (!notificationCoroutineRunning) {
        notice_ = run(notice(texts::switchOffToRefuel));
    }
}

Routine GasStation_Manager::notice(Text text) {
    notificationCoroutineRunning = true;
    // With the engine off there is neither a warning nor a rest, so the next notice need not wait
    // three seconds.
    if (engineRuns()) {
        GameplayM_Script->NotificationManager_Script->warn(text);
        co_await wait(noticeInterval);
    }
    notificationCoroutineRunning = false;
}

void ResetPos_Trigger::onStart() {
    if (IS_AutoResetPos && !GPM_Script) GPM_Script = world().find<GameplayManager>();
    node().get<Trigger>()->entered.connect(*this, [this](Node& visitor) { receive(visitor); });
}

void ResetPos_Trigger::receive(Node& visitor) {
    if (!isPlayer(visitor)) return;
    // Stored before the automatic reset below, which should already use this place. A zone without
    // a spawn point leaves the car's earlier one standing.
    if (CarDB_Input* car = visitor.findAbove<CarDB_Input>(); car && Spwan_Pos) car->ResetPos_Location = Spwan_Pos;
    if (IS_AutoResetPos && GPM_Script) GPM_Script->ResetCarPosition();
}

}  // namespace qv
