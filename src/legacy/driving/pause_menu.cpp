#include "legacy/driving/gameplay_manager.h"

namespace qv {

void GameplayManager::PauseMenuManager(LegacyPauseCode) {}
void GameplayManager::Map_Manager(int) {}
void GameplayManager::Photoshot_Manager(int) {}
void GameplayManager::SendEmail(const std::string&, const std::string&, const std::string&) {}

}  // namespace qv
