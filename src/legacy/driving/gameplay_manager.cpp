#include "legacy/driving/gameplay_manager.h"

#include "foundation/boot/scene_loading.h"
#include "foundation/scene_names.h"
#include "legacy/menu/level_manager.h"

namespace qv {

void GameplayManager::TrafficType_Mode() {}
void GameplayManager::FreeRide_Load() {}
void GameplayManager::OnGameUI_Manager() {}
void GameplayManager::ShopFreeDriveMode_Check() {}
std::string GameplayManager::UpdateTimeText(float _timerValue) {
    return Level_Manager::UpdateTimeText(_timerValue);
}
void GameplayManager::leaveToGarage() {
    Scene_Loading::LoadSceneStatic(sceneNames::legacyGarage);
}
void GameplayManager::PlaySoundSfx(std::string_view) {}
bool GameplayManager::CanCarEngineOn() {
    return {};
}
bool GameplayManager::isNetworkPlay() const {
    return {};
}
bool GameplayManager::isHostingRoom() const {
    return {};
}
void GameplayManager::onFogLightsRefused() {}
void GameplayManager::onStart() {}
void GameplayManager::onLateFrame() {}

}  // namespace qv
