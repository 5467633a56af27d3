/*
 * Runs the repair menu by commands. Paying repairs at once, while an advert is only started here
 * and its reward comes back later as the Repair command. Opening suspends the drive, and closing,
 * which a repair also does, resumes it.
 */
#include "driving/fuel/repair.h"

#include "driving/fuel/rewarded_ads_game_manager.h"
#include "driving/fuel/upkeep.h"
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/special_packs.h"
#include "foundation/toast/notification_m.h"
#include "vehicle/vehicle.h"

namespace qv {

void CarRepair::CarRepairMenu_Manager(RepairCommand ID) {
    switch (ID) {
        case RepairCommand::Open: return open();
        case RepairCommand::Close: return close();
        case RepairCommand::Pay:
            // The order matters: the damage check comes first, so an undamaged car costs no coins.
            if (needsRepair() && charge(hub_, CarRepairPrice)) repair();
            return;
        case RepairCommand::Advert:
            if (needsRepair()) hub_.RewardedAdsGame_Script->Show_RewardedAd(driveRewards::repair);
            return;
        // The damage check was made before the advert was shown and is not repeated for its
        // reward.
        case RepairCommand::Repair: return repair();
        case RepairCommand::SetUp: return setUp();
    }
}

void CarRepair::setUp() {
    startBlinking(*RepairCarBtn_WarIcon);
    // Normal is written as well as Unlimited, so an allowance saved earlier does not outlast the
    // saved timers of the packs.
    prefs().set(keys::unlimitedDamage, allowanceFrom(packs::shortRepair, packs::longRepair));
}

void CarRepair::open() {
    playSfx(sfx::buttonClick);
    hub_.GPlayAnim_Script->CarRepairMenu_Open();
    CarRepairEncBtn->setText(groupedText(CarRepairPrice));
    hub_.suspendDrive();
}

void CarRepair::close() {
    playSfx(sfx::buttonClickBack);
    hub_.GPlayAnim_Script->CarRepairMenu_Close();
    hub_.resumeDrive();
}

/// A toast says so when it does not.
bool CarRepair::needsRepair() {
    // Without a car the answer is no, and no toast is shown.
    if (!hub_.PlayerCar) return false;
    const bool isDamaged = !hub_.CarController().damage.isRepaired();
    if (!isDamaged) hub_.notify(texts::noRepairNeeded);
    return isDamaged;
}

void CarRepair::repair() {
    if (!hub_.PlayerCar) return;
    hub_.CarController().damage.requestRepair();
    // Closes the menu by the same path as the Close command, so the drive resumes after coins and
    // adverts alike.
    close();
    hub_.NotifM_Script->Set_Notification(texts::carRepaired);
    playSfx(sfx::carRepair);
}

}  // namespace qv
