/*
 * Turns a car's stay on the forecourt into openings and closings of the fuel menu. Entry records
 * the car and whether its engine runs; each stay event compares the engine with that record, and a
 * coroutine repeats a reminder while the engine runs. Leaving clears the shared record, stops the
 * reminder and closes an open menu.
 */
#include "driving/fuel/fuel_station_trigger.h"

#include "driving/hub/gplay_manager.h"
#include "engine/physics/trigger.h"
#include "foundation/levels/hand_off.h"
#include "foundation/texts.h"
#include "foundation/toast/notification_m.h"
#include "vehicle/vehicle.h"

namespace qv {

void FuelStation_Trigger::onStart() {
    Trigger& forecourt = *node().get<Trigger>();
    IsFuelStationTriggerEnable = handedOverMode() == GameMode::FreeDrive;
    forecourt.setEnabled(IsFuelStationTriggerEnable);
    // Adapts a method without parameters to the trigger's signals, and drops visitors that lack
    // the Player tag.
    const auto forPlayer = [this](void (FuelStation_Trigger::*action)()) {
        return [this, action](Node& visitor) {
            if (visitor.tag() == "Player") (this->*action)();
        };
    };
    forecourt.entered.connect(*this, forPlayer(&FuelStation_Trigger::arrive));
    forecourt.stayed.connect(*this, forPlayer(&FuelStation_Trigger::watchEngine));
    forecourt.exited.connect(*this, forPlayer(&FuelStation_Trigger::leave));
}

void FuelStation_Trigger::onLateFrame() {
    if (!GPM_Script || !GPM_Script->PlayerCar) return;
    // The factor (1, 0, 1) drops the height difference, so the icon turns without tilting.
    const Vec3 toCar = (GPM_Script->PlayerCar->worldPosition() - GasSation_Icon->worldPosition()) * Vec3(1, 0, 1);
    const float distance = glm::length(toCar);
    // A car right at the icon gives a vector of almost no length, which has no direction to face.
    if (distance > 0.01f && distance <= lookAtDistance) GasSation_Icon->setWorldRotation(facing(toCar));
}

void FuelStation_Trigger::arrive() {
    _playerCarController = GPM_Script->PlayerCar->get<Vehicle>();
    _isPlayerInTrigger = true;
    _wasEngineRunning = _playerCarController->engine.engineRunning;
    // A repeated entry must not start a second reminder loop beside the first.
    if (!_engineCheckCoroutine.isRunning()) _engineCheckCoroutine = run(remindToSwitchOff());
    // A car that rolls in with its engine off never shows the change that watchEngine waits for.
    if (!_wasEngineRunning) openMenu();
}

void FuelStation_Trigger::watchEngine() {
    if (!_playerCarController) return;
    const bool isRunning = _playerCarController->engine.engineRunning;
    // The exchange stores the new state and yields the old one. Running then stopped opens the
    // menu once; stopped then stopped does nothing, so a menu that the player closes stays closed
    // until the engine has run again.
    if (std::exchange(_wasEngineRunning, isRunning) && !isRunning) openMenu();
}

void FuelStation_Trigger::leave() {
    _playerCarController = nullptr;
    _isPlayerInTrigger = _wasEngineRunning = false;
    _engineCheckCoroutine.stop();
    if (GPM_Script->carFuel.InFuelStationMenu) GPM_Script->CarFuelMenu_Manager(FuelCommand::Close);
}

void FuelStation_Trigger::openMenu() {
    if (!GPM_Script->carFuel.InFuelStationMenu) GPM_Script->FuelOpenMenu_Manager(FuelMode::Station);
}

Routine FuelStation_Trigger::remindToSwitchOff() {
    while (_isPlayerInTrigger && _playerCarController) {
        // A stopped engine only silences the loop, so a restart on the forecourt brings the
        // reminder back within three seconds.
        if (_playerCarController->engine.engineRunning)
            GPM_Script->NotifM_Script->Set_Notification(texts::switchOffToRefuel);
        co_await wait(3s);
    }
}

}  // namespace qv
