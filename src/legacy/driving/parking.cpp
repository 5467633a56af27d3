#include "legacy/driving/gameplay_level_manager.h"

#include "vehicle/parking_driver.h"

namespace qv {

void Gameplay_LevelManager::Parking_ParkSetup_LoadValues() {}
void Gameplay_LevelManager::Parking_CarSpawnCar() {}
void Gameplay_LevelManager::ParkingTriggerCheck() {}
void Gameplay_LevelManager::ParkingCollisionCheck() {}
void Gameplay_LevelManager::ParkingUi_BtnManager(int) {}
void Gameplay_LevelManager::runParking() {}
std::vector<ParkingLeg> Gameplay_LevelManager::parkingRoute() const {
    return {};
}

}  // namespace qv
