// The hub's repair menu.
#include "driving/fuel/rewarded_ads_game_manager.h"
#include "driving/fuel/upkeep.h"
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "foundation/timers/special_packs.h"
#include "foundation/toast/notification_m.h"
#include "foundation/wallet/enc_val.h"
#include "vehicle/vehicle.h"

namespace qv {

void GPlay_Manager::CarRepairMenu_Manager(RepairCommand ID) {
    switch (ID) {
        case RepairCommand::Open: return openRepairMenu();
        case RepairCommand::Close: return closeRepairMenu();
        case RepairCommand::Pay:
            if (needsRepair() && charge(CarRepairPrice)) repairCar();
            return;
        case RepairCommand::Advert:
            if (needsRepair()) RewardedAdsGame_Script->Show_RewardedAd(driveRewards::repair);
            return;
        case RepairCommand::Repair: return repairCar();
        case RepairCommand::SetUp: return setUpRepair();
    }
}

void GPlay_Manager::setUpRepair() {
    startBlinking(*RepairCarBtn_WarIcon);
    prefs().set(keys::unlimitedDamage, allowanceFrom(packs::shortRepair, packs::longRepair));
}

void GPlay_Manager::openRepairMenu() {
    playSfx(sfx::buttonClick);
    GPlayAnim_Script->CarRepairMenu_Open();
    CarRepairEncBtn->setText(groupedText(CarRepairPrice));
    suspendDrive();
}

void GPlay_Manager::closeRepairMenu() {
    playSfx(sfx::buttonClickBack);
    GPlayAnim_Script->CarRepairMenu_Close();
    resumeDrive();
}

/// A toast says so when it does not.
bool GPlay_Manager::needsRepair() {
    if (!PlayerCar) return false;
    const bool isDamaged = !CarController().damage.isRepaired();
    if (!isDamaged) notify(texts::noRepairNeeded);
    return isDamaged;
}

bool GPlay_Manager::charge(int coins) {
    const bool canPay = EncVal::HasEnough(coins);
    canPay ? EncVal::RdVal(coins) : notify(texts::tooFewCoins);
    return canPay;
}

void GPlay_Manager::repairCar() {
    if (!PlayerCar) return;
    CarController().damage.requestRepair();
    closeRepairMenu();
    NotifM_Script->Set_Notification(texts::carRepaired);
    playSfx(sfx::carRepair);
}

}  // namespace qv
