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
    if (_CurrentMenuID == customizeTabs::rims) menu->OnChnaged_CarRims(_ItemID);
    if (_CurrentMenuID == customizeTabs::spoiler) menu->OnChnaged_CarSpoilers(_ItemID);
    if (_CurrentMenuID == customizeTabs::horn) menu->OnChnaged_CarHorns(_ItemID);
    if (_CurrentMenuID == customizeTabs::plate) menu->OnChnaged_CarPlateBody(_ItemID);
    if (_CurrentMenuID == customizeTabs::frontLight) menu->OnChnaged_CarFrontLight(_ItemID);
    if (_CurrentMenuID == customizeTabs::rearLight) menu->OnChnaged_CarRearLight(_ItemID);
}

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
