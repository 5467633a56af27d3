#include "legacy/driving/gameplay_manager.h"

namespace qv {

void GameplayManager::setNetwork(NetworkDrive*) {}
void GameplayManager::notify(const Text&) {}
void GameplayManager::showDrivingControls() {}
void GameplayManager::takeNetworkCar(Node&) {}
void GameplayManager::leaveMatch() {}
const std::vector<Sprite>& GameplayManager::profileAvatars() const {
    static const std::vector<Sprite> none;
    return none;
}

}  // namespace qv
