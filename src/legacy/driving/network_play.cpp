// What local-network play asks of the older drive's hub. The room finds the hub, hands it the player's own car when it
// appears, and takes it back when the match breaks up.
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_names.h"
#include "foundation/scene_names.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

// Clears the caller's flag even when the button has no icon or border to recolour.
void switchOff(bool& isActive, const Ref<Label>& icon, const Ref<Image>& border, Color deActive) {
    isActive = false;
    if (icon) icon->setColor(Color(1));
    if (border) border->setColor(deActive);
}

// A dialog without a node counts as closed, so its exit is not run.
bool isOpen(const GameDialog& dialog) {
    return dialog.Dialog && dialog.Dialog->isShown();
}

}  // namespace

void GameplayManager::setNetwork(NetworkDrive* room) {
    network = room;
}

void GameplayManager::notify(const Text& message) {
    if (NotificationManager_Script) NotificationManager_Script->warn(message);
    // The sound plays even when there is no notification manager to show the message.
    playSfx(sfx::notification);
}

void GameplayManager::showDrivingControls() {
    if (DrivingControls_Canvas) DrivingControls_Canvas->show();
    if (GAnimManager) GAnimManager->GeneralUI_Active();
}

void GameplayManager::takeNetworkCar(Node& car) {
    Gameplay_LevelManager& level = *Gplay_LvlM_Script;
    // Set before the registration, which would otherwise spend its call on looking for the
    // player's car instead of giving it to the camera.
    level.CurrentNetwork_Player = car.get<Vehicle>();
    level.IsRegisterNetworkPlayer();
    level.Multiplayer_OnConnected();
    // The registration fills this in only while the camera has no target. If it is still empty,
    // the minimap, traffic, fuel and gear steps are skipped.
    if (!CurrentPlayerCar) return;
    if (DrivingControls_Canvas)
        if (auto* map = DrivingControls_Canvas->findBelow<Minimap>()) map->target = car;
    if (Traffic* traffic = GameTraffic_Manager ? GameTraffic_Manager->get<Traffic>() : nullptr) traffic->player = car;
    CarEndFuelSystem_Manager(0);
    GearType_Mode();
}

/// The car has gone already, so that nothing here may touch it: only the screen and the switches are put back.
void GameplayManager::leaveMatch() {
    // A time scale below 1 is taken for an open pause, which is lifted before the rest is put
    // back.
    if (world().timeScale < 1) PauseMenuManager(LegacyPauseCode::Resume);
    Gameplay_LevelManager& level = *Gplay_LvlM_Script;
    level.Multiplayer_OnDisConnected();
    level.CurrentNetwork_Player = nullptr;
    // Emptied before the menu exits run, so that one which asks the hub for its car finds none.
    CurrentPlayerCar = nullptr;
    if (GAnimManager) {
        if (isOpen(GAnimManager->FuelEnd)) GAnimManager->FuelEndMenu_Exit();
        if (isOpen(GAnimManager->FuelStationEnd)) GAnimManager->FuelStationEndMenu_Exit();
        // The flags tell which menus are open, so the switchOff calls that clear them have to come
        // after these exits.
        if (IsMusicPlayerMenuActive) GAnimManager->MusicPlayer_DeActive();
        if (IsPenuMenuActive) GAnimManager->Penumatic_DeActive();
        if (IsMirror_Live_Menu) GAnimManager->LiveMirrorMenuExit();
    }
    fuel.InGasStationMenu = fuel.FuelEnded = false;
    // Runs for all five switches, open or not, so the buttons return to their resting colours even
    // without an animation manager.
    switchOff(IsMusicPlayerMenuActive, MusicPlayer_BtnIcon, MusicPlayer_BtnBorder, DeActiveColor);
    switchOff(IsPenuMenuActive, Penu_Icon, Penu_Border, DeActiveColor);
    switchOff(IsMirror_Live_Menu, Mirror_Live_Icon, Mirror_Live_Border, DeActiveColor);
    switchOff(IsCarDanceMenuActive, CarDance_BtnIcon, CarDance_BtnBorder, DeActiveColor);
    switchOff(IsCarCrabWalkMenuActive, CarCrabwalk_BtnIcon, CarCrabwalk_BtnBorder, DeActiveColor);
    if (Mirror_Live) Mirror_Live->hide();
}

std::string GameplayManager::garageScene() const {
    return sceneNames::legacyGarage;
}

}  // namespace qv
