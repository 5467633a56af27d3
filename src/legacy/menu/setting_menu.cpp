/*
 * Runs the garage's settings panel, its rating dialog and the redeeming of gift codes. Opening the
 * panel loads the stored settings again and locks the camera until it closes. A gift code goes
 * through giftCodes, whose signals drive the rest: a refusal becomes a toast, a found gift is kept
 * in found_ and opens the reward dialog, and a redeemed one is paid and closes it.
 */
#include "legacy/menu/setting_menu.h"

#include "engine/ui/text_field.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/store_rating.h"
#include "legacy/menu/legacy_settings.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {
namespace {

namespace choices = legacySettings;

}  // namespace

void Setting_Menu::onStart() {
    listenToGiftCodes();
    Setting_Manager(LegacySettingsCommand::Load);
}

void Setting_Menu::Setting_Manager(LegacySettingsCommand ID) {
    Menu_GameManager& hub = *MGameManager_Script;
    switch (ID) {
        case LegacySettingsCommand::Open:
            playSfx(sfx::buttonClick);
            hub.MAnimM_Script->SettingMenuEnter();
            Setting_Tab_Manager(legacySettingsTab::gameplay);
            Setting_Manager(LegacySettingsCommand::Load);
            hub.CameraM_Controller->cameraState = CameraState::Locked;
            return;
        case LegacySettingsCommand::Close:
            playSfx(sfx::buttonClickBack);
            hub.MAnimM_Script->SettingMenuExit();
            hub.CameraM_Controller->cameraState = CameraState::Free;
            return;
        case LegacySettingsCommand::Load: loadAll();
    }
}

void Setting_Menu::TrafficDensityType_Slider() {
    // The cast drops the fraction, so 42.7 is shown and stored as 42.
    const int density = static_cast<int>(TrafficDensity_Type.Slider->value());
    TrafficDensity_Type.Title->setText(std::to_string(density));
    prefs().set(choices::trafficDensity.key, density);
}

void Setting_Menu::loadOwnGameplayRows() {
    // Set quietly, then handled by the direct call below, which writes the title and stores the
    // number. When nothing was stored yet, this stores the default.
    TrafficDensity_Type.Slider->setValueQuietly(
        static_cast<float>(choices::trafficDensity.valueOr(choices::trafficDensityDefault)));
    TrafficDensityType_Slider();
}

void Setting_Menu::RateUs(LegacyRateCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    switch (ID) {
        case LegacyRateCommand::Open: menus.RateUsMenuEnter(); return playSfx(sfx::buttonClick);
        case LegacyRateCommand::Close: menus.RateUsMenuExit(); return playSfx(sfx::buttonClickBack);
        case LegacyRateCommand::Rate: playSfx(sfx::selectItemClick); return AppRateManager::Set_App_RateComment();
    }
}

void Setting_Menu::Check_GiftCode() {
    giftCodes->check();
}

void Setting_Menu::listenToGiftCodes() {
    giftCodes->refused.connect(*this, [this](const Text& reason) { MGameManager_Script->refuse(reason); });
    giftCodes->found.connect(*this, [this](const GiftCode& gift) {
        // Kept before the dialog opens, because the dialog builds its text from found_.
        found_ = gift;
        CollectGiftDialog(GiftDialogCommand::Open);
    });
    giftCodes->redeemed.connect(*this, [this](const GiftCode& gift) { grant(gift); });
}

void Setting_Menu::CollectGiftDialog(GiftDialogCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    if (ID == GiftDialogCommand::Close) {
        // While the use is out the dialog stays, and with it the shade over the garage: leaving the garage before the
        // answer would let the server mark the code used with nobody left to pay it.
        if (!giftCodes->isBusy()) menus.GiftCodeMenuDialog_Exit();
        return;
    }
    menus.GiftCodeMenuDialog_Enter();
    std::string shown;
    if (found_ && found_->coins != 0) shown = (texts::legacy::coins + shape(found_->value)).str();
    // A car is listed only when its id is in the hub's list. Coins and a car give two lines;
    // neither gives an empty text.
    if (const CarRecord* car = found_ ? MGameManager_Script->FindCarDB_ByName(found_->car) : nullptr) {
        if (!shown.empty()) shown += "\n";
        shown += shape(car->CarCompanyName + " " + car->CarName).str();
    }
    MyGiftCollect_Txt->setText(Shaped(shown));
}

void Setting_Menu::Collect_GiftCode() {
    giftCodes->redeem();
}

// Pays from the redeemed gift, not from found_. Either part may be absent: 0 coins or an unknown
// car id adds nothing. A car that is already owned gains one more copy, since its key holds a
// count.
void Setting_Menu::grant(const GiftCode& gift) {
    Menu_GameManager& hub = *MGameManager_Script;
    if (gift.coins != 0) hub.AddOrReduce_QvCoin(gift.coins, true);
    if (hub.FindCarDB_ByName(gift.car)) prefs().add(keys::ownedCopies(gift.car), 1);
    found_.reset();
    // Close does nothing while giftCodes is busy, so the exchange has to be idle again by the time
    // redeemed fires, or the dialog stays open.
    CollectGiftDialog(GiftDialogCommand::Close);
    hub.confirm(texts::legacy::giftReceived, sfx::freeCoinCollect);
}

}  // namespace qv
