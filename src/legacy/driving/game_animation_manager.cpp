#include "legacy/driving/game_animation_manager.h"

namespace qv {

void GameAnimationManager::GeneralUI_Active() {}
void GameAnimationManager::GeneralUI_DeActive() {}
void GameAnimationManager::MiniMap_Active() {}
void GameAnimationManager::MiniMap_DeActive() {}
void GameAnimationManager::MusicPlayer_Active() {}
void GameAnimationManager::MusicPlayer_DeActive() {}
void GameAnimationManager::Penumatic_Active() {}
void GameAnimationManager::Penumatic_DeActive() {}
void GameAnimationManager::FuelEndMenu_Enter() {}
void GameAnimationManager::FuelEndMenu_Exit() {}
void GameAnimationManager::FuelStationEndMenu_Enter() {}
void GameAnimationManager::FuelStationEndMenu_Exit() {}
void GameAnimationManager::MobilePauseMenu_Enter() {}
void GameAnimationManager::MobilePauseMenu_Exit() {}
void GameAnimationManager::PhotoShotMenuEnter() {}
void GameAnimationManager::PhotoShotMenuExit() {}
void GameAnimationManager::SettingMenuEnter() {}
void GameAnimationManager::SettingMenuExit() {}
void GameAnimationManager::LiveMirrorMenuEnter() {}
void GameAnimationManager::LiveMirrorMenuExit() {}
void GameAnimationManager::CarRepairMenuEnter() {}
void GameAnimationManager::CarRepairMenuExit() {}
void GameAnimationManager::RaceFinishMenuEnter() {}
void GameAnimationManager::RaceFinishMenuExit() {}
void GameAnimationManager::ParkFinishMenuEnter() {}
void GameAnimationManager::ParkFinishMenuExit() {}
void GameAnimationManager::onStart() {}

}  // namespace qv
