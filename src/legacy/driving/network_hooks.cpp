#include "legacy/driving/gameplay_level_manager.h"

namespace qv {

void Gameplay_LevelManager::Multiplayer_OnConnected() {}
void Gameplay_LevelManager::Multiplayer_OnDisConnected() {}
void Gameplay_LevelManager::IsRegisterNetworkPlayer() {}
void Gameplay_LevelManager::Exit_MultiplayerMode() {}

}  // namespace qv
