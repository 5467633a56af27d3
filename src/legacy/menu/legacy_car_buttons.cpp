/*
 * Handles clicks on the garage's and the shop's car buttons, and chooses at the start between the
 * first tutorial and the normal menu.
 */
#include "legacy/menu/legacy_car_buttons.h"

#include "engine/ui/scroll_view.h"
#include "foundation/audio/sound_names.h"
#include "foundation/keys.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {

void revealCarButton(Node& button) {
    if (auto* strip = button.findAbove<ScrollView>()) {
        // The strip is laid out first, so that a button added just now already has its place when
        // the strip scrolls to it.
        layOut(strip->node());
        strip->reveal(rectOf(button));
    }
}

void MyCarBtn_Input::MyCarBtn_Click() {
    // Locked is tested before new, so a button with both flags set offers the slot.
    if (IsLockedMode) {
        hub->Add_MyCars_Count(LegacySlotCommand::Open);
    } else if (IsNewCarMode) {
        if (hub->MyCars_UI) hub->MyCars_UI->hide();
        hub->CarShopManager(LegacyCarShopCommand::Open);
    } else {
        hub->MyCarsBtn_Action(_CarID, _NumberOfCar);
    }
    hub->MyCarsBtnClick(sfx::buttonClick);
}

void CarShopBtn_Input::CarShopBtn_Click() {
    hub->Shop_CarBtn_Action(_CarID);
    if (IsNew_Icon && IsNew_Icon->isShown()) SetIsNew(false);
}

void CarShopBtn_Input::SetIsNew(bool state) {
    IsIsNewCar = state;
    // Only clearing the badge is saved; turning it on leaves the stored mark alone.
    if (!state) prefs().set(keys::carSeenInShop(_CarID), Flag::Yes);
    if (IsNew_Icon) IsNew_Icon->setShown(state);
}

void FirstTutorial_Manager::onStart() {
    MenuAnimationManager& menus = *GManager->MAnimM_Script;
    // A car can come without a purchase, from a gift code or a bundle; its owner gets the garage, not the tutorial.
    const bool hasCar = !GManager->MyCurrentCar_Id.empty();
    // Either condition is enough: a player with a car skips the tutorial even if it was never
    // marked as done.
    if (prefs().get(keys::firstTutorial) == Flag::Yes || hasCar) {
        menus.GeneralUI_Active();
        menus.TopUI_Active();
        GManager->CameraM_Controller->CanUseCamera(true);
    } else {
        menus.FirstTutorial_Active();
        GManager->CameraM_Controller->CanUseCamera(false);
    }
}

void FirstTutorial_Manager::GoToShop_Btn() {
    GManager->MyCarsBtnClick(sfx::buttonClick);
    // The tutorial makes way before the shop opens, and the top bar it started without comes back.
    GManager->MAnimM_Script->FirstTutorial_DeActive();
    GManager->MAnimM_Script->TopUI_Active();
    GManager->CarShopManager(LegacyCarShopCommand::Open);
}

}  // namespace qv
