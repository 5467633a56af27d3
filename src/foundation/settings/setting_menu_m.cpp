/*
 * Opens, closes and fills the settings panel, and tracks which scene the run is in. A scene load
 * reaches enterScene, whose two flags decide which hub garageHub and drivingHub may return, and
 * then the saved choices are loaded again. Outside callers go through Setting_Manager. A press on
 * a tab returns through Instance to SettingTabBtn_Manager, so the buttons made by rebuildTabs need
 * no link to the panel beyond their BtnID.
 */
#include "foundation/settings/setting_menu_m.h"

#include "engine/core/log.h"
#include "engine/render/graphics_settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/scene_names.h"
#include "foundation/settings/settings_hubs.h"
#include "foundation/single_instance.h"

namespace qv {
namespace {

constexpr Vec2 closeButtonAway{400, 150}, closeButtonHome{400, -17};

}  // namespace

void SettingTabBtn_Input::SettingTabBtn_BtnAction() const {
    if (SettingMenu_M::Instance) SettingMenu_M::Instance->SettingTabBtn_Manager(BtnID);
}

void SettingMenu_M::onCreate() {
    // A later copy stops here, before it connects to anything, so scene loads and gift codes are
    // handled only by the kept instance.
    if (!keepFirstInstance(*this, Instance)) return;
    world().sceneLoaded.connect(*this, [this](const std::string& name) { enterScene(name); });
    listenToGiftCodes();
    applyAtBoot();
}

void SettingMenu_M::enterScene(const std::string& name) {
    logInfo("Scene changed to: {}", name);
    // Other scenes leave both flags as the last garage or drive set them.
    if (name != sceneNames::garage && name != sceneNames::driving) return;
    inMenu_Scene = name == sceneNames::garage;
    inGame_Scene = !inMenu_Scene;
    // The fog option is for drives; the garage keeps its haze.
    graphics().fog = true;
    OnMenu_LoadAllData();
    OnGame_LoadAllData();
}

GarageSettingsHub* SettingMenu_M::garageHub() {
    if (inMenu_Scene && !MG_MScript) MG_MScript = world().find<GarageSettingsHub>();
    // The flag is tested again here because MG_MScript may still be held from an earlier visit to
    // the garage.
    return inMenu_Scene ? MG_MScript.get() : nullptr;
}

DrivingSettingsHub* SettingMenu_M::drivingHub() {
    if (inGame_Scene && !GM_Script) GM_Script = world().find<DrivingSettingsHub>();
    return inGame_Scene ? GM_Script.get() : nullptr;
}

void SettingMenu_M::Setting_Manager(SettingsCommand ID, int TabID) {
    switch (ID) {
        case SettingsCommand::Close: return close();
        // The cases run on into each other: Open with TabID 4 shows the panel, builds the buttons,
        // selects tab 4 and reloads the pages, while RebuildTabs skips the first stage and
        // ReloadPages the first two.
        case SettingsCommand::Open: open(); [[fallthrough]];
        case SettingsCommand::RebuildTabs: rebuildTabs(TabID); [[fallthrough]];
        case SettingsCommand::ReloadPages: reloadPages();
    }
}

void SettingMenu_M::open() {
    playSfx(sfx::buttonClick);
    stopPanelTweens();
    inSettingMenu = false;
    // The starting values are set before show(), so the panel is not seen at its old size. Opening
    // during a closing starts over from these values.
    SettingBg->setAlpha(0);
    SetingPanel->setScale(0);
    SettingBack_Btn->setPosition(closeButtonAway);
    SettingMenu->show();

    tween(SettingBg).fade(1, 0.2s).unscaled();
    tween(SetingPanel).scale(1, 0.3s).ease(Ease::OutBack).unscaled();
    tween(SettingBack_Btn).move(closeButtonHome, 0.2s).unscaled().onDone([this] { inSettingMenu = true; });
}

void SettingMenu_M::close() {
    playSfx(sfx::buttonClickBack);
    stopPanelTweens();
    tween(SetingPanel).scale(0, 0.15s).ease(Ease::OutSine).unscaled();
    tween(SettingBack_Btn).move(closeButtonAway, 0.2s).unscaled();
    tween(SettingBg).fade(0, 0.15s).unscaled().onDone([this] {
        SettingMenu->hide();
        inSettingMenu = false;
    });
}

// Or the end of a closing would hide a panel that has been opened again.
void SettingMenu_M::stopPanelTweens() {
    tween(SettingBg).stop();
    tween(SetingPanel).stop();
    tween(SettingBack_Btn).stop();
}

void SettingMenu_M::rebuildTabs(int selected) {
    destroyAll(AllSettingsBtn_List);
    for (const Setting_Input& tab : ListOfAllSetting) {
        auto& button = *AllSettingsBtn_Parrent->spawn(SettingBtn_Prefab).get<SettingTabBtn_Input>();
        button.node().setName(tab.MenuUI->name());
        // The id is the list's size before the push, so the first button gets 0 and each id is
        // also the tab's index in ListOfAllSetting.
        button.BtnID = static_cast<int>(AllSettingsBtn_List.size());
        button.Title_Txt->setText(tab.Name);
        button.Btn_Icon->setIcon(tab.TabIcon);
        AllSettingsBtn_List.push_back(button);
    }
    SettingTabBtn_Manager(selected);
}

// An index that belongs to no button hides every page, as index is only compared and never used to
// look up a tab.
void SettingMenu_M::SettingTabBtn_Manager(int index) {
    playSfx(sfx::selectItemClick);
    for (const auto& button : AllSettingsBtn_List) {
        button->SettingTabBtn_Active(button->BtnID == index);
        ListOfAllSetting[button->BtnID].MenuUI->setShown(button->BtnID == index);
    }
}

}  // namespace qv
