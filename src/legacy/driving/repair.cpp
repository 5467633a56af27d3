/*
 * Answers the repair menu's button codes through one switch: a purchase checks the player's car
 * and the saved coins, then closes the menu by calling the same method again with the Close code.
 */
#include "legacy/driving/repair.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/upkeep.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/vehicle.h"

namespace qv {

void LegacyRepair::CarDamageSystem_Manager(int _ID) {
    Vehicle* car = hub_.playerVehicle();
    switch (static_cast<LegacyRepairCode>(_ID)) {
        case LegacyRepairCode::Open:
            hub_.GAnimManager->CarRepairMenuEnter();
            CarDamagePriceText->setText(groupedText(CarDamage_Price));
            return playSfx(sfx::buttonClick);
        case LegacyRepairCode::Close: hub_.GAnimManager->CarRepairMenuExit(); return playSfx(sfx::buttonClickBack);
        case LegacyRepairCode::Buy: {
            if (!car) return;
            // Asked before the coins are read, so an intact car is never charged.
            if (car->damage.isRepaired()) return upkeep::refuse(hub_, texts::legacy::drive::noRepairNeeded);
            const int coins = prefs().get(keys::legacyCoins);
            // Having exactly the price is enough: at a price of 300, 300 coins buy the repair and
            // leave 0, while 299 are refused.
            if (coins < CarDamage_Price) return upkeep::refuse(hub_, texts::tooFewCoins);
            prefs().set(keys::legacyCoins, coins - CarDamage_Price);
            car->damage.requestRepair();
            hub_.NotificationManager_Script->succeed(texts::carRepaired);
            // Close plays its own back-click as well, so a purchase asks for two sounds, that one
            // and then the repair's.
            CarDamageSystem_Manager(static_cast<int>(LegacyRepairCode::Close));
            return playSfx(sfx::carRepair);
        }
        case LegacyRepairCode::Check:
            // Only a car with nothing to mend gets an answer here; a damaged or absent one passes
            // silently.
            if (car && car->damage.isRepaired()) upkeep::refuse(hub_, texts::legacy::drive::noRepairNeeded);
            return;
        case LegacyRepairCode::SetUp:
            CarRepairBtn->setShown(prefs().get(keys::unlimitedDamage) != Allowance::Unlimited);
            return;
    }
}

}  // namespace qv
