// The hub's pause menu and its apps.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/world.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/wallet/enc_val.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

/// The apps that the settings panel serves.
void runSettingsApp(std::string_view AppID, SettingMenu_M& menu) {
    // The ids differ, so at most one of these tests holds, and an id that matches none falls
    // through without effect.
    if (AppID == apps::settings) menu.Setting_Manager(SettingsCommand::Open);
    if (AppID == apps::rate) menu.AppRate_Manager(RateCommand::Open);
    if (AppID == apps::socialPage) menu.links.open(SupportLink::SocialPage);
    if (AppID == apps::channel) menu.links.open(SupportLink::Channel);
    if (AppID == apps::email) menu.links.open(SupportLink::Email);
}

}  // namespace

void MobileAppBtn_Prefab::show(const MobileApp_Input& app) {
    // Stores the id and names the node after it in one step. FindMobileAppsBtn compares the stored
    // id, not the node's name.
    node().setName(AppID = app.AppID);
    tile->setColor(app.tileColor);
    AppIcon->setIcon(app.AppIcon);
    AppTitle_Txt->setText(app.AppName);
}

void MobileAppBtn_Prefab::MobileAppBtn_Click() {
    playSfx(sfx::selectItemClick);
    world().find<GPlay_Manager>()->MobilePauseAppsBtn_Action(AppID);
}

void GPlay_Manager::MobilePauseMenu_Manager(PauseCommand ID) {
    switch (ID) {
        case PauseCommand::Open: return openPauseMenu();
        case PauseCommand::Close: return closePauseMenu();
        case PauseCommand::Fill: return fillPauseMenu();
    }
}

void GPlay_Manager::openPauseMenu() {
    IsMobilePauseMenuActive = true;
    playSfx(sfx::buttonClick);
    GPlayAnim_Script->MobilePauseMenu_Open();
    // The menu's tweens run on unscaled time, so they carry on after suspendDrive has stopped the
    // game clock.
    fillPauseMenu();
    MobilePause_ScrollRect->setValue(0);
    // Opening the menu brings a hidden interface back. The flag goes from true to false here, so
    // toggleHiddenUi does not reach its own closePauseMenu call.
    if (IsHideUiActive) toggleHiddenUi();
    suspendDrive();
}

void GPlay_Manager::closePauseMenu() {
    IsMobilePauseMenuActive = false;
    playSfx(sfx::buttonClickBack);
    GPlayAnim_Script->MobilePauseMenu_Close();
    // The ways out of the drive rely on this: they close the menu first, so that game time runs
    // again when the next scene loads.
    resumeDrive();
}

void GPlay_Manager::fillPauseMenu() {
    MobilePauseProfile_Icon->setSprite(playerAvatar());
    MobilePauseName_Txt->setText(prefs().get(keys::playerName));
    MobilePauseEncVal_Txt->setText(EncVal::GeValTx());
    // The buttons are rebuilt on each fill. Without this, a second opening would show every app
    // twice.
    ClearList(MobileAppBtns_List);
    for (const MobileApp_Input& app : ListOF_AllMobileApps) {
        Node& button = MobileAppBtns_Parrent->spawn(appButton);
        button.get<MobileAppBtn_Prefab>()->show(app);
        MobileAppBtns_List.emplace_back(button);
    }
    // The lobby button is spawned like the others, then hidden outside network play.
    if (Node* lobby = FindMobileAppsBtn(apps::lobby)) lobby->setShown(isNetworkPlay());
}

Node* GPlay_Manager::FindMobileAppsBtn(std::string_view _AppID) const {
    for (const Ref<Node>& button : MobileAppBtns_List)
        if (button->get<MobileAppBtn_Prefab>()->AppID == _AppID) return button.get();
    // A result is good only until the next fill, which destroys the buttons.
    return nullptr;
}

void GPlay_Manager::MobilePauseAppsBtn_Action(std::string_view AppID) {
    if (AppID == apps::garage) return leaveForGarage();
    if (AppID == apps::restart) return restartLevel();
    if (AppID == apps::lobby) return leaveForLobby();
    if (AppID == apps::hideUi) return toggleHiddenUi();
    if (AppID == apps::map || AppID == apps::photoMode || AppID == apps::changeCar) return playSfx(sfx::notification);
    // The apps above work without a settings panel, while those below it are ignored when there is
    // none.
    if (SettingMenu_M::Instance) runSettingsApp(AppID, *SettingMenu_M::Instance);
}

void GPlay_Manager::leaveForGarage() {
    closePauseMenu();
    // Has to follow closePauseMenu, which unmutes the car.
    if (PlayerCar) AudioManager::instance->Mute_CarAudioSource(PlayerCar);
    if (isNetworkPlay()) {
        // The network routine brings the player to the garage itself, so this branch returns
        // without loading a scene.
        if (network) run(network->LeaveAndReturnToMenu());
        return;
    }
    // The test drive has to end before the garage loads, also when its clock has run out and led
    // here.
    if (TestDrive::isOn()) TestDrive::end();
    Scene_Loading::LoadSceneStatic(sceneNames::garage);
}

void GPlay_Manager::restartLevel() {
    // A reload would set the test-drive timer back to its full 180 s, so a restart is refused with
    // a sound and the menu stays open.
    if (TestDrive::isOn()) return playSfx(sfx::notification);
    closePauseMenu();
    if (PlayerCar) AudioManager::instance->Mute_CarAudioSource(PlayerCar);
    if (network) network->DisconnectFromGame();
    Scene_Loading::LoadSceneStatic(sceneNames::driving);
}

void GPlay_Manager::leaveForLobby() {
    closePauseMenu();
    // No scene is loaded here, since leaving the room already leads to the list of rooms.
    if (network) network->DisconnectFromGame();
}

void GPlay_Manager::toggleHiddenUi() {
    constexpr float faint = 0.15f;
    IsHideUiActive = !IsHideUiActive;
    playSfx(IsHideUiActive ? sfx::buttonClick : sfx::buttonClickBack);
    // Hiding dims the dashboard to 0.15 but takes the minimap to 0; showing sets both back to 1.
    _UIDashboard->node().get<Group>()->setAlpha(IsHideUiActive ? faint : 1);
    MiniMap_Script->node().get<Group>()->setAlpha(IsHideUiActive ? 0 : 1);
    // Only hiding closes the menu. As openPauseMenu has always restored the interface by then, the
    // app's button in an open menu always hides it.
    if (IsHideUiActive) closePauseMenu();
}

}  // namespace qv
