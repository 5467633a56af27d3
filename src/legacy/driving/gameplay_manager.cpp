#include "legacy/driving/gameplay_manager.h"

#include "foundation/keys.h"

namespace qv {

void GameplayManager::TrafficType_Mode() {}
void GameplayManager::FreeRide_Load() {}
void GameplayManager::OnGameUI_Manager() {}
void GameplayManager::ShopFreeDriveMode_Check() {}
std::string GameplayManager::UpdateTimeText(float) {
    return {};
}
void GameplayManager::leaveToGarage() {}
void GameplayManager::PlaySoundSfx(std::string_view) {}
bool GameplayManager::CanCarEngineOn() {
    return {};
}
bool GameplayManager::isNetworkPlay() const {
    return prefs().get(keys::gameMode) == GameMode::Multiplayer;
}
bool GameplayManager::isHostingRoom() const {
    return network && network->isHostingRoom();
}
void GameplayManager::onFogLightsRefused() {}
void GameplayManager::onStart() {}
void GameplayManager::onLateFrame() {}

}  // namespace qv
