/*
 * Passes taps on the two car strips and the paint swatches to the hub, and draws the state that
 * the hub gives back through SetButtonSelect. A button of the player's own strip acts by the mode
 * it was last given, so its look and its action change together. A selected button also scrolls
 * itself into view.
 */
#include "garage/hub/car_buttons.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

void scrollTo(Node& button) {
    if (auto* strip = button.findAbove<ScrollView>()) {
        // The strip is laid out first, because a button that has just been spawned may not have
        // its final place yet.
        layOut(strip->node());
        strip->reveal(rectOf(button));
    }
}

}  // namespace

void MyCars_Btn_Input::MyCarBtn_Click() {
    playSfx(sfx::buttonClick);
    if (_BtnModeID == SlotMode::Locked) {
        logInfo("Lock Mode");
        hub->CarsNewSlot_Manager(SlotCommand::Open);
    } else if (_BtnModeID == SlotMode::Empty) {
        logInfo("New Slot Mode");
        hub->MyCarsManager(MyCarsCommand::Close);
        hub->CarShopManager(CarShopCommand::Open);
    } else {
        hub->MyCars_LoadCar(_CarID, _CarPosID);
    }
    hub->MyCarsNextAndPrevCars_Btn(ArrowCommand::Refresh);
}

void MyCars_Btn_Input::SetButtonSelect(SlotMode ModeID, bool state) {
    _BtnModeID = ModeID;
    Active_State->setShown(state);
    BorderFlow->setShown(state);
    Normal_BG->setShown(ModeID == SlotMode::Owned || ModeID == SlotMode::Current);
    NewSlot_BG->setShown(ModeID == SlotMode::Empty);
    Lock_BG->setShown(ModeID == SlotMode::Locked);
    // The sprites are indexed by the mode's number, 0 to 3, so a new mode needs a fifth sprite.
    BG_Image->setSprite(BtnBgSprite[static_cast<int>(ModeID)]);
    if (state) scrollTo(node());
}

void CarShop_Btn_Input::CarShopBtn_Click() {
    hub->ShopCarBtn_Action(_CarID);
    // The car is marked as seen before the badge is refreshed, since the badge reads that mark.
    prefs().set(keys::carSeenInShop(_CarID), Flag::Yes);
    refreshBadge();
}

void CarShop_Btn_Input::SetButtonSelect(bool state) {
    Active_State->setShown(state);
    BorderFlow->setShown(state);
    BtnBG_Image->setSprite(BtnBgSprite[state]);
    if (state) scrollTo(node());
}

void CarShop_Btn_Input::refreshBadge() {
    Is_New->setShown(IsNew && prefs().get(keys::carSeenInShop(_CarID)) != Flag::Yes);
}

void CarShopColors_Input::CarShopColor_BtnClick() {
    // The comparison must come before the hub's action, which overwrites ShopPaint_ID. Tapping the
    // colour already on the car is therefore silent.
    if (Color_ID != hub->CurrentCar->ShopPaint_ID) playSfx(sfx::carPainting);
    hub->ShopCarColors_BtnAction(Color_ID);
}

}  // namespace qv
