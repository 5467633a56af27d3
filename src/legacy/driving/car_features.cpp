#include "legacy/driving/gameplay_manager.h"

namespace qv {

void GameplayManager::MusicPlayerManager() {}
void GameplayManager::Penumatic_Manager() {}
void GameplayManager::LiveMirror_Manager(int) {}
void GameplayManager::CarCrabWalkManager() {}
void GameplayManager::CarDanceManager() {}
void GameplayManager::PenumaticBtnManager(bool) {}
void GameplayManager::PenumaticBtnIDManager(int) {}
void GameplayManager::DodzaBtnsManager(bool) {}
void GameplayManager::Horn_Btn() {}
void GameplayManager::PoliceSiren_Manager() {}
void GameplayManager::DriftMode_btn(int) {}
void GameplayManager::GearType_Mode() {}
void GameplayManager::GasType_Mode() {}
void GameplayManager::CheckGearTypeSlider() {}

}  // namespace qv
