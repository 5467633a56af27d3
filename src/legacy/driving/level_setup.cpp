#include "legacy/driving/gameplay_level_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_names.h"
#include "foundation/keys.h"
#include "legacy/driving/gameplay_manager.h"

namespace qv {

void Gameplay_LevelManager::setUp() {
    if (AudioManager::instance) AudioManager::instance->StopMusic_Sounds();
    if (Multiplayer_LimitWalls) Multiplayer_LimitWalls->hide();
    IsAllLevelComplete = false;
    switch (prefs().get(keys::gameMode)) {
        case GameMode::Story:
            StoryRaceSetup_LoadValues();
            Story_SpawnCars();
            run(Story_StartRace());
            UiActivate(legacyPanel::raceHud);
            PlayerPosotion_UILoad();
            break;
        case GameMode::FreeDrive:
            GPManager_Script->FreeRide_Load();
            UiActivate(legacyPanel::freeDriveHud);
            break;
        case GameMode::Multiplayer: Multiplayer_Setup_LoadValues(); break;
        case GameMode::Racing:
            Racing_RaceSetup_LoadValues();
            Racing_SpawnCars();
            run(RacesMode_StartRace());
            UiActivate(legacyPanel::raceHud);
            PlayerPosotion_UILoad();
            break;
        case GameMode::Parking:
            Parking_ParkSetup_LoadValues();
            Parking_CarSpawnCar();
            UiActivate(legacyPanel::parkingHud);
            break;
        default: return;
    }
    if (AudioManager::instance) AudioManager::instance->PlayBgAudio_Sounds(ambience::city);
}
void Gameplay_LevelManager::StoryRaceSetup_LoadValues() {}
void Gameplay_LevelManager::Story_SpawnCars() {}
void Gameplay_LevelManager::Racing_RaceSetup_LoadValues() {}
void Gameplay_LevelManager::Racing_SpawnCars() {}
Routine Gameplay_LevelManager::Story_StartRace() {
    co_return;
}
Routine Gameplay_LevelManager::RacesMode_StartRace() {
    co_return;
}
void Gameplay_LevelManager::UiActivate(int _ID) {
    for (const Ref<Node>& panel : ListOfUI)
        if (panel) panel->hide();
    if (_ID >= 0 && _ID < std::ssize(ListOfUI) && ListOfUI[_ID]) ListOfUI[_ID]->show();
    const GameMode mode = prefs().get(keys::gameMode);
    const bool isLevel = mode == GameMode::Story || mode == GameMode::Racing || mode == GameMode::Parking;
    if (GPManager_Script && GPManager_Script->MissionRestartBtn)
        GPManager_Script->MissionRestartBtn->node().setShown(isLevel);
}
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
void Gameplay_LevelManager::onStart() {
    setUp();
}
void Gameplay_LevelManager::onLateFrame() {
    runRace();
    runParking();
}

}  // namespace qv
