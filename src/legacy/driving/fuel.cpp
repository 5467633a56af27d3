#include "legacy/driving/gameplay_manager.h"

namespace qv {

void GameplayManager::CarEndFuelSystem_Manager(int) {}
void GameplayManager::CarFuelSystem_Check() {}
void GameplayManager::GasStationFuel_Manager(int) {}
void GameplayManager::CarDamageSystem_Manager(int) {}
void GameplayManager::ResetPosition_Btn() {}
void GameplayManager::ResetCarPosition() {}
void GameplayManager::Check_CarEngineOffCheck() {}

}  // namespace qv
