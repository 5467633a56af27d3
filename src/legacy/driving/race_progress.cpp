#include "legacy/driving/gameplay_level_manager.h"

namespace qv {

Race_Setup* Gameplay_LevelManager::currentTrack() const {
    return {};
}
void Gameplay_LevelManager::CompleteMission_Check() {}
Routine Gameplay_LevelManager::ApplyBrakeToCar(Ref<Node>, float, std::function<void(bool)>) {
    co_return;
}
int Gameplay_LevelManager::GetPlayerID() const {
    return {};
}
void Gameplay_LevelManager::Final_LevelUI_Menu(int) {}
void Gameplay_LevelManager::runRace() {}

}  // namespace qv
