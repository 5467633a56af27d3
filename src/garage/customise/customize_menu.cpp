/*
 * Runs the customisation menu: it opens tabs, drops previews that were not paid for, and takes
 * payment. Tabs are worked through the member pointers in customizeTabTable, so loading and buying
 * go through one dispatcher. Switching a tab first restores the car's saved look and then has the
 * tab fill its page from the car. A purchase saves and then runs that same switch, so the page
 * shows what was stored.
 */
#include "garage/customise/customize_menu.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

template <class Button>
std::vector<Button*> buttonsOf(Node& list, const Template& recipe, int count) {
    // Existing buttons are reused when the number matches, so callers must set every field that
    // can differ.
    if (std::ranges::distance(list.children()) != count) {
        list.destroyChildren();
        for (int i = 0; i < count; ++i) list.spawn(recipe).setName(recipe.name + std::to_string(i));
    }
    return list.allBelow<Button>();
}

}  // namespace

const CustomizeTab* findCustomizeTab(std::string_view id) {
    const auto tab = std::ranges::find(customizeTabTable, id, &CustomizeTab::id);
    return tab == std::ranges::end(customizeTabTable) ? nullptr : tab;
}

void CustomizeMenu::CutomizeCarsManager(CustomizeCommand _ID) {
    switch (_ID) {
        case CustomizeCommand::Open: return open();
        case CustomizeCommand::Close: return close();
        case CustomizeCommand::Buy: return CustomizeCars_Value(Customize_CurrentMenuID, TabCommand::Buy);
    }
}

void CustomizeMenu::open() {
    if (!hub->requireCar()) return;
    hub->AllMenuAnimM_Script->OpenMenu(menus::customize);
    CutomizeCarsTabManager(ListOfAllCustomizeMenu.front()._CustomizeID);
}

void CustomizeMenu::close() {
    hub->AllMenuAnimM_Script->CloseMenu(menus::customize);
    playSfx(sfx::buttonClickBack);
    hub->CameraCM_Script->ResetCamera();
    // CusCarDB is empty until a tab has been opened.
    if (CusCarDB) CusCarDB->LoadCustomize_SavedValues(CusCarDB->copy());
}

void CustomizeMenu::CutomizeCarsTabManager(const std::string& _TabID) {
    playSfx(sfx::buttonClick);
    Customize_CurrentMenuID = _TabID;
    CusCarDB = hub->CurrentCar;
    Cutomize_BuyBtAction(false);
    listTabs();
    // This has to come before the tab loads, because the page is filled from the car and would
    // otherwise pick up the previous tab's preview.
    CusCarDB->LoadCustomize_SavedValues(CusCarDB->copy());

    auto row = std::ranges::find(ListOfAllCustomizeMenu, _TabID, &CustomizeCarsMenu_Input::_CustomizeID);
    // A tab without a row borrows the first row's camera, so the list must not be empty.
    if (row == ListOfAllCustomizeMenu.end()) row = ListOfAllCustomizeMenu.begin();
    hub->CameraCM_Script->SetCameraPosition_WithObj(*row->_CustomizeCamPos, cameraShift);
    CustomizeCars_Value(_TabID, TabCommand::Load);
}

void CustomizeMenu::listTabs() {
    // The row advances in step with the buttons, which holds because buttonsOf is asked for as
    // many buttons as there are rows.
    auto row = ListOfAllCustomizeMenu.begin();
    for (auto* button : buttonsOf<CustomizeBtn_Input>(*Customize_AllTabsBtn_Parrent, Customize_TabsBtn_Prefab,
                                                      std::ssize(ListOfAllCustomizeMenu))) {
        const bool isOpen = row->_CustomizeID == Customize_CurrentMenuID;
        button->node().setName(row->_CustomizeID);
        button->menu = this;
        button->_CustomizeMenuID = row->_CustomizeID;
        button->_CustomizeIcon->setIcon(row->_CustomizeIcon);
        button->_CustomizeText->setText(row->_CustomizeName);
        button->SetBtnSelectMode(isOpen);
        row->_CustomizeMenu->setShown(isOpen);
        ++row;
    }
}

void CustomizeMenu::CustomizeCars_Value(const std::string& _TabID, TabCommand _IsLoadBuy) {
    if (const CustomizeTab* tab = findCustomizeTab(_TabID)) (this->*tab->manage)(_IsLoadBuy);
}

void CustomizeMenu::Cutomize_BuyBtAction(bool _state, float _count) {
    CustomizeBuyBtn->setShown(_state);
    buyPrice->setText(groupedText(_count));
}

void CustomizeMenu::purchase(int price, const std::function<void()>& save, std::string_view sound) {
    if (!hub->pay(price)) return;
    // Saving comes before the reload, which restores the stored look and would undo the change
    // just paid for.
    save();
    CutomizeCarsTabManager(Customize_CurrentMenuID);
    hub->confirm(*findCustomizeTab(Customize_CurrentMenuID)->boughtMessage, sound);
}

std::vector<CustomizeItemBtn_Input*> CustomizeMenu::itemButtons(Node& list, int count) {
    auto buttons = buttonsOf<CustomizeItemBtn_Input>(list, Customize_ItemBtn_Prefab, count);
    for (int i = 0; i < count; ++i) {
        buttons[i]->menu = this;
        buttons[i]->_CurrentMenuID = Customize_CurrentMenuID;
        buttons[i]->_ItemID = i;
    }
    return buttons;
}

}  // namespace qv
