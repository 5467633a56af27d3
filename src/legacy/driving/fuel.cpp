/*
 * Turns the player's car tank into a gauge, a saved number and a menu that stops the drive when
 * the fuel is gone. The per-frame check reads the engine's tank, saves it now and then, and on an
 * empty tank freezes the car and sends itself the Load code. The menu's buttons come back as
 * further codes, and a watched advert comes back through FillTankByAdvert; both end in setFuel,
 * which keeps the engine and the saved key equal. FuelEnded ties the parts together: it silences
 * the check, keeps the menu open and mutes the engine-off hint until Leave clears it.
 */
#include "legacy/driving/fuel.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/drive_adverts.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/upkeep.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

namespace tx = texts::legacy::drive;

/// Only free drive and local-network play save what is burnt.
bool savesBurntFuel() {
    const GameMode mode = handedOverMode();
    return mode == GameMode::FreeDrive || mode == GameMode::Multiplayer;
}

}  // namespace

namespace upkeep {

void refuse(GameplayManager& hub, const Text& reason) {
    hub.NotificationManager_Script->warn(reason);
    playSfx(sfx::notification);
}

void showPrice(const Ref<Node>& button, int price) {
    if (!button) return;
    // The caption comes after any icon.
    const std::vector<Label*> labels = button->allBelow<Label>();
    if (!labels.empty()) labels.back()->setText(shape(std::to_string(price)));
}

}  // namespace upkeep

Vehicle* GameplayManager::playerVehicle() const {
    return CurrentPlayerCar ? CurrentPlayerCar->get<Vehicle>() : nullptr;
}

CarDB_Input* GameplayManager::playerCarDb() const {
    return CurrentPlayerCar ? CurrentPlayerCar->get<CarDB_Input>() : nullptr;
}

void LegacyFuel::CarFuelSystem_Check() {
    Vehicle* car = hub_.playerVehicle();
    // Once FuelEnded is set nothing below runs again, so the freeze and the menu happen once for
    // each empty tank.
    if (!car || !car->engine.useFuel || FuelEnded) return;
    const CarEngine& engine = car->engine;
    if (engine.fuelTank > 0) {
        const float gauge = engine.fuelTank / engine.fuelTankCapacity * (upkeep::fullGauge - upkeep::emptyGauge);
        // Half a tank gives a fill midway between emptyGauge and fullGauge. The clamp matters
        // after a purchase, which can leave more in the tank than its capacity.
        MapFuelFill_Img->setFill(std::clamp(gauge + upkeep::emptyGauge, upkeep::emptyGauge, upkeep::fullGauge));
        if (savesBurntFuel() && isOwnCarOnRoad() && world().time() >= nextFuelSave_) {
            nextFuelSave_ = world().time() + upkeep::fuelSaveInterval;
            prefs().set(keys::legacy::carFuelTank({F_MyCurrentCar_Id, F_MyCurrentCar_PosId}), engine.fuelTank);
        }
        return;
    }
    // This write ignores the save interval. The last timed one may be almost an interval old and
    // still hold some fuel, which would be back in the tank on the next drive.
    if (savesBurntFuel() && isOwnCarOnRoad())
        prefs().set(keys::legacy::carFuelTank({F_MyCurrentCar_Id, F_MyCurrentCar_PosId}), 0.f);
    logInfo("Fuel Has Endedddd");
    car->body().freeze({.x = true, .y = true, .z = true});
    // Set before the Load code, which reads it to choose between opening and closing the menu.
    FuelEnded = true;
    CarEndFuelSystem_Manager(static_cast<int>(LegacyFuelCode::Load));
}

bool LegacyFuel::isOwnCarOnRoad() {
    // A test drive's key is deleted while its car is still on the road, so the answer is kept from the start.
    if (!drivesOwnCar_) drivesOwnCar_ = !TestDrive::isOn();
    return *drivesOwnCar_;
}

void LegacyFuel::takeCurrentCopy() {
    F_MyCurrentCar_Id = prefs().get(keys::currentCarId);
    F_MyCurrentCar_PosId = prefs().get(keys::currentCarPosId);
}

void LegacyFuel::loadFuel(CarEngine& engine) {
    if (!isOwnCarOnRoad()) return;
    const auto key = keys::legacy::carFuelTank({F_MyCurrentCar_Id, F_MyCurrentCar_PosId});
    // Exchange returns the old flag, so the first call reads the key and later calls leave the
    // engine's tank as it is.
    if (!prefs().has(key)) prefs().set(key, engine.fuelTankCapacity);
    // Once a drive: a level does not save what it burns, and a tank that ran dry there must not fill up again from
    // the key, with no way out of the menu.
    if (!std::exchange(fuelLoaded_, true)) engine.fuelTank = prefs().get(key);
}

void LegacyFuel::setFuel(CarEngine& engine, float litres) {
    engine.fuelTank = litres;
    // Written in every game mode, unlike burnt fuel: a refill bought or earned in a race is kept
    // too.
    if (isOwnCarOnRoad()) prefs().set(keys::legacy::carFuelTank({F_MyCurrentCar_Id, F_MyCurrentCar_PosId}), litres);
}

// Both refusals come before anything changes, so a false result means that coins and tank are
// untouched and the toast has been shown. The player's car must exist; CarEndFuelSystem_Manager
// checks that first.
bool LegacyFuel::sellFuel(int price) {
    CarEngine& engine = hub_.playerVehicle()->engine;
    if (engine.fuelTank >= engine.fuelTankCapacity) {
        upkeep::refuse(hub_, tx::tankIsFull);
        return false;
    }
    const int coins = prefs().get(keys::legacyCoins);
    if (coins < price) {
        upkeep::refuse(hub_, texts::tooFewCoins);
        return false;
    }
    prefs().set(keys::legacyCoins, coins - price);
    if (hub_.CoinText) hub_.CoinText->setText(shape(std::to_string(coins - price)));
    // A tank that was nearly full holds more than it can.
    setFuel(engine, engine.fuelTank + upkeep::saleShare * engine.fuelTankCapacity);
    return true;
}

void LegacyFuel::refreshFuelEndMenu(CarEngine& engine, bool canLeave) {
    upkeep::showPrice(End_FuelCoinBtn, End_Fuel_Price);
    // Has to come before the fill is set, or the first opening would show the engine's starting
    // tank instead of the saved one.
    loadFuel(engine);
    End_FuelFill_Img->setFill(clamp01(engine.fuelTank / engine.fuelTankCapacity));
    FuelEndMenu_BackBtn->setShown(canLeave);
}

void LegacyFuel::CarEndFuelSystem_Manager(int _ID) {
    // Every code may read or write the tank's key, so the copy that names it is taken anew first.
    takeCurrentCopy();
    Vehicle* car = hub_.playerVehicle();
    if (!car) return;
    CarEngine& engine = car->engine;
    switch (static_cast<LegacyFuelCode>(_ID)) {
        case LegacyFuelCode::Load:
            refreshFuelEndMenu(engine, false);
            // A dry tank keeps the menu up even after a refill, until Leave clears FuelEnded. With
            // FuelEnded false a Load closes the menu, also after a purchase in one opened from the
            // HUD.
            FuelEnded ? hub_.GAnimManager->FuelEndMenu_Enter() : hub_.GAnimManager->FuelEndMenu_Exit();
            if (prefs().get(keys::unlimitedFuel) == Allowance::Unlimited) {
                setFuel(engine, engine.fuelTankCapacity);
                UIFuelMenuBtn->hide();
            } else {
                UIFuelMenuBtn->show();
            }
            return;
        case LegacyFuelCode::Advert:
            if (engine.fuelTank >= engine.fuelTankCapacity) return upkeep::refuse(hub_, tx::tankIsFull);
            prefs().set(keys::legacy::fuelAdvertAsker, 0);
            // No fuel is added here. The reward arrives later in RewardedAd_Collect, which calls
            // FillTankByAdvert(false) for this advert.
            if (FuelAdverts) FuelAdverts->Show_RewardedAd(legacyFuelRewards::fuelEnd);
            return;
        case LegacyFuelCode::Buy:
            if (!sellFuel(End_Fuel_Price)) return;
            CarEndFuelSystem_Manager(static_cast<int>(LegacyFuelCode::Load));
            // Load has just hidden this button, so it is shown afterwards; the other order would
            // leave the player without a way out.
            FuelEndMenu_BackBtn->show();
            return playSfx(sfx::carFuelFull);
        case LegacyFuelCode::Leave:
            // The button's visibility is the permission to leave: on a dry tank it stays hidden
            // until a purchase or an advert has filled something.
            if (!FuelEndMenu_BackBtn->isShown()) return;
            // Cleared before Load so that Load closes the menu; only then is the body released
            // from the freeze and the engine started.
            FuelEnded = false;
            CarEndFuelSystem_Manager(static_cast<int>(LegacyFuelCode::Load));
            car->body().release();
            engine.start();
            return;
        case LegacyFuelCode::OpenFromHud:
            if (engine.engineRunning) return upkeep::refuse(hub_, tx::turnTheCarOff);
            refreshFuelEndMenu(engine, true);
            hub_.GAnimManager->FuelEndMenu_Enter();
            return;
    }
}

void LegacyFuel::FillTankByAdvert(bool atGasStation) {
    Vehicle* car = hub_.playerVehicle();
    if (!car) return;
    takeCurrentCopy();
    setFuel(car->engine, car->engine.fuelTankCapacity);
    if (atGasStation) {
        GasStationFuel_Manager(static_cast<int>(LegacyStationCode::Refresh));
    } else {
        CarEndFuelSystem_Manager(static_cast<int>(LegacyFuelCode::Load));
        FuelEndMenu_BackBtn->show();
    }
    playSfx(sfx::carFuelFull);
}

void GameplayManager::Check_CarEngineOffCheck() {
    const Vehicle* car = playerVehicle();
    if (car && !car->engine.engineRunning) upkeep::refuse(*this, texts::startTheCar);
}

void GameplayManager::watchThrottle() {
    // The car's own input is watched, so that the pedal, the keys and the gamepad all count. An empty tank has its
    // own menu, which says why the car stands.
    const Vehicle* car = playerVehicle();
    const bool isAccelerating = car && !fuel.FuelEnded && car->takesPlayerInput() && car->input.throttle > 0;
    // Reports only the frame on which accelerating begins, so a held pedal warns once. The
    // exchange must stay the left operand: placed second it would be skipped on release, and the
    // next press would look like the old one still held.
    if (!std::exchange(wasAccelerating_, isAccelerating) && isAccelerating) Check_CarEngineOffCheck();
}

}  // namespace qv
