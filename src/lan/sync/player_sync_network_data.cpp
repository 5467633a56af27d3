/*
 * Settles at spawn whether this machine drives the car or shows a copy of it, and sends control
 * down one of two paths. The local player's car shares its look once and then keeps sending
 * samples; a copy is moved in each physics step and dressed on frames by what has arrived.
 */
#include "lan/sync/player_sync_network_data.h"

#include "driving/hub/drive_hub.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {

PlayerSync_NetworkData::PlayerSync_NetworkData()
    : CarDBInput(*node().get<CarDB_Input>()),
      carController(*node().get<Vehicle>()),
      motion(*this, carController),
      look(*this, CarDBInput) {}

void PlayerSync_NetworkData::onSpawned() {
    // Driving saves the car's fuel, so a host must not be able to seat the player in any other model.
    isLocalPlayer_ = isOwned() && CarDBInput.Car_ID == prefs().get(keys::currentCarId);
    // An owned car of a model other than the selected one becomes a copy, without control and
    // without sending samples.
    carController.canControl = isLocalPlayer_;
    carController.externalController = !isLocalPlayer_;
    carController.damage.useDamage = false;
    logInfo("UseDamage IS Falsed!");
    node().setName(node().name() + std::to_string(netId()));
    isLocalPlayer_ ? startAsLocalPlayer() : startAsCopy();
}

void PlayerSync_NetworkData::startAsLocalPlayer() {
    CarDBInput.Car_PosId = prefs().get(keys::currentCarPosId);
    look.shareSavedLook();
    node().setTag("Player");
    fleet().activePlayerVehicle = carController;
    if (auto* hub = world().find<DriveHub>()) hub->takeNetworkCar(node());
    carController.engine.start();
    run(motion.sendSamples());
}

void PlayerSync_NetworkData::startAsCopy() {
    // The gear comes with the samples, so the copy must not shift by itself.
    carController.engine.useFuel = false;
    carController.gearbox.automaticGear = false;
    look.followLook();
}

void PlayerSync_NetworkData::onPhysicsStep() {
    if (!isLocalPlayer_) motion.followSamples();
}

void PlayerSync_NetworkData::onFrame() {
    if (!isLocalPlayer_) look.followLook();
}

}  // namespace qv
