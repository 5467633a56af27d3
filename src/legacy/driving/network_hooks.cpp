// The level manager's part in local-network play: its set-up, and what the room calls through the hub when the
// player's own car has appeared, when the match breaks up, and when the player leaves the drive.
#include "engine/core/world.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/legacy_keys.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// The copies of the other players' cars follow their owners, and never take this machine's input.
Vehicle* ownVehicle() {
    for (Vehicle* car : world().scene().allBelow<Vehicle>())
        if (car->takesPlayerInput()) return car;
    return nullptr;
}

}  // namespace

/// Opens the lobby, once. The cars are the room's to spawn, when its match starts.
void Gameplay_LevelManager::Multiplayer_Setup_LoadValues() {
    fleet().preset = HandlingPreset::Normal;
    prefs().remove(keys::legacy::driftMode);
    if (!CurrentNetworkManager && NetworkManager_Prefab)
        CurrentNetworkManager = world().scene().spawn(NetworkManager_Prefab);
    UiActivate(legacyPanel::freeDriveHud);
    if (Multiplayer_LimitWalls) Multiplayer_LimitWalls->show();
}

void Gameplay_LevelManager::Multiplayer_OnConnected() {
    if (!CurrentNetwork_Player) return;
    GameplayManager& hub = *GPManager_Script;
    hub.showDrivingControls();
    if (hub.Current_UIDashboard) hub.Current_UIDashboard->vehicle = CurrentNetwork_Player;
    if (hub.Current_DashboardInputs) hub.Current_DashboardInputs->vehicle = CurrentNetwork_Player;
}

void Gameplay_LevelManager::Multiplayer_OnDisConnected() {
    GameplayManager& hub = *GPManager_Script;
    if (hub.GAnimManager) hub.GAnimManager->GeneralUI_DeActive();
    if (hub.DrivingControls_Canvas) hub.DrivingControls_Canvas->hide();
}

void Gameplay_LevelManager::IsRegisterNetworkPlayer() {
    GameplayManager& hub = *GPManager_Script;
    ChaseCamera& camera = *hub.Current_ChaseCamera;
    if (CurrentNetwork_Player && !camera.target()) {
        camera.setTarget(CurrentNetwork_Player.get());
        hub.CurrentPlayerCar = CurrentNetwork_Player->node();
        fleet().activePlayerVehicle = CurrentNetwork_Player;
    } else if (!CurrentNetwork_Player) {
        CurrentNetwork_Player = ownVehicle();
    }
}

/// Run by the leave step of local-network play.
void Gameplay_LevelManager::Exit_MultiplayerMode() {
    if (CurrentNetworkManager) std::exchange(CurrentNetworkManager, nullptr)->destroy();
}

}  // namespace qv
