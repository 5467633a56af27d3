// The gas-station menu, which a station opens for a car that stops its engine on the forecourt.
#include "legacy/driving/fuel.h"

#include "foundation/audio/audio_manager.h"
#include "legacy/driving/drive_adverts.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/upkeep.h"
#include "legacy/menu/legacy_keys.h"
#include "vehicle/vehicle.h"

namespace qv {

void LegacyFuel::refreshGasStationMenu(const CarEngine& engine) {
    upkeep::showPrice(GasStation_FuelCoinBtn, GasStation_Price);
    // 15 in a tank of 60 fills a quarter of the picture.
    GasStationFill_Img->setFill(clamp01(engine.fuelTank / engine.fuelTankCapacity));
    // An empty tank keeps the car at the pump until it is served.
    GasStationEndMenu_BackBtn->setShown(engine.fuelTank > 0);
}

void LegacyFuel::GasStationFuel_Manager(int _ID) {
    takeCurrentCopy();
    Vehicle* car = hub_.playerVehicle();
    if (!car) return;
    CarEngine& engine = car->engine;
    const bool isFull = engine.fuelTank >= engine.fuelTankCapacity;
    switch (static_cast<LegacyStationCode>(_ID)) {
        case LegacyStationCode::Open:
            // Refused before the menu opens and the car is frozen, so there is nothing to undo.
            if (isFull) return upkeep::refuse(hub_, texts::legacy::drive::tankIsFull);
            hub_.GAnimManager->FuelStationEndMenu_Enter();
            // Holds the car at the pump until Leave releases it.
            car->body().freeze({.x = true, .y = true, .z = true});
            return refreshGasStationMenu(engine);
        case LegacyStationCode::Refresh: return refreshGasStationMenu(engine);
        case LegacyStationCode::Advert:
            if (isFull) return upkeep::refuse(hub_, texts::legacy::drive::tankIsFull);
            // Written before the advert is shown, so the asker is already on record while it runs.
            prefs().set(keys::legacy::fuelAdvertAsker, 1);
            if (FuelAdverts) FuelAdverts->Show_RewardedAd(legacyFuelRewards::gasStation);
            return;
        case LegacyStationCode::Buy:
            // A failed sale leaves the menu as it is and plays no sound.
            if (!sellFuel(GasStation_Price)) return;
            // Shows the new level, and brings the back button back for a tank that was empty.
            refreshGasStationMenu(engine);
            return playSfx(sfx::carFuelFull);
        case LegacyStationCode::Leave:
            // The button's visibility is the rule itself: while an empty tank hides it, Leave does
            // nothing, whoever sends the code.
            if (!GasStationEndMenu_BackBtn->isShown()) return;
            refreshGasStationMenu(engine);
            // Undoes the freeze from Open before the engine starts, so the car can drive off.
            car->body().release();
            engine.start();
            hub_.GAnimManager->FuelStationEndMenu_Exit();
            return;
    }
}

}  // namespace qv
