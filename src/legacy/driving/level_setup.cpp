#include "legacy/driving/gameplay_level_manager.h"

namespace qv {

void Gameplay_LevelManager::setUp() {}
void Gameplay_LevelManager::StoryRaceSetup_LoadValues() {}
void Gameplay_LevelManager::Story_SpawnCars() {}
void Gameplay_LevelManager::Racing_RaceSetup_LoadValues() {}
void Gameplay_LevelManager::Racing_SpawnCars() {}
void Gameplay_LevelManager::Multiplayer_Setup_LoadValues() {}
Routine Gameplay_LevelManager::Story_StartRace() {
    co_return;
}
Routine Gameplay_LevelManager::RacesMode_StartRace() {
    co_return;
}
void Gameplay_LevelManager::UiActivate(int) {}
void Gameplay_LevelManager::PlayerPosotion_UILoad() {}
int Gameplay_LevelManager::RandmNumber(int, int) {
    return {};
}
std::string Gameplay_LevelManager::GenerateRandomName(int) {
    return {};
}
Sprite Gameplay_LevelManager::GenerateRandomAvatar(int) {
    return {};
}
Node* Gameplay_LevelManager::GetChildGameObject(Node&, std::string_view) {
    return {};
}
void Gameplay_LevelManager::onStart() {}
void Gameplay_LevelManager::onLateFrame() {}
void Gameplay_LevelManager::runRace() {}
void Gameplay_LevelManager::runParking() {}

}  // namespace qv
