/*
 * Passes taps on the customisation menu's buttons to the menu, and draws the state that the menu
 * gives them.
 */
#include "garage/customise/customize_buttons.h"

#include "foundation/culture.h"
#include "garage/customise/customize_menu.h"

namespace qv {

void CustomizeBtn_Input::CustomizeTabs_BtnClick() {
    menu->CutomizeCarsTabManager(_CustomizeMenuID);
}

void CustomizeBtn_Input::SetBtnSelectMode(bool Isselect) {
    _CustomizeBgImage->setSprite(Isselect ? SlectedMode_Bg : NormalMode_Bg);
}

void CustomizeItemBtn_Input::CustomizeItem_BtnClick() {
    const CustomizeTab* tab = findCustomizeTab(_CurrentMenuID);
    // A tab that lists no parts has no choose, so the tap is dropped.
    if (tab && tab->choose) ((*menu).*tab->choose)(_ItemID);
}

// The mode and the highlight are independent: a part on preview is highlighted while it is still
// NotOwned.
void CustomizeItemBtn_Input::SetButtonSelect(PartMode ModeID, bool state) {
    _BtnModeID = ModeID;
    Active_State->setShown(state);
    BorderFlow->setShown(state);
    savedMark->setShown(ModeID == PartMode::Saved);
    BG_Image->setSprite(ModeID == PartMode::NotOwned ? LockBgSprite
                        : ModeID == PartMode::Saved  ? ActiveBgSprite
                                                     : DefaultBgSprite);
}

void CustomizeItemBtn_Input::showPrice(std::optional<int> price) {
    priceTag->setShown(price.has_value());
    Price_Txt->setText(groupedText(price.value_or(0)));
}

}  // namespace qv
