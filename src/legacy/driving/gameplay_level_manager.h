// The older drive's level manager. When the scene starts it reads the mode and the level keys that the older level
// selection wrote and builds that drive: a story race, free drive, local-network play, a racing level or a parking
// level. Each topic below has a source file of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/material.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/car/car_record.h"
#include "foundation/levels/hand_off.h"

namespace qv {

class Button;
class Car_RaceCalc;
class Checkpoint_Trigger;
class GameplayManager;
class Park_Setup;
class Vehicle;
struct ParkingLeg;
class Route;

/// A track of a story level or a racing class. The set-up shows the chosen one and hides the others.
class Race_Setup : public Component {
public:
    int RaceAICars_Class = 0;
    int MaxLap = 1;
    int AI_Count = 0;  ///< Cars in the race, the player's included.
    bool IsTimeMode = false;
    float LapTime_PerSec = 0;  ///< Seconds left, in a race against the clock.
    std::vector<Pose> CarsSpawnPositions;
    std::vector<Ref<Checkpoint_Trigger>> Checkpoints;  ///< In passing order; the last is the finish line.
    std::string circuit;                               ///< What the scene builds for it.
    std::shared_ptr<const Route> route;                ///< The racing line, for the opponents\' drivers.
};

/// A chapter of the story.
struct StoryLevelsInput {
    std::vector<Ref<Race_Setup>> Levels_Setup;  ///< By level.
};

/// A row of the ranking.
class PlayerPosition_input : public Component {
public:
    Ref<Image> Bg_Image;
    Ref<Label> PlayerNameTxt, PlayerPosTxt;
};

/// The panels of `ListOfUI`, by index.
namespace legacyPanel {
constexpr int raceHud = 0, parkingHud = 1, freeDriveHud = 2, raceResults = 3, raceWon = 4, raceLost = 5;
constexpr int parkingResults = 6, parkingWon = 7, parkingLost = 8;
}  // namespace legacyPanel

class Gameplay_LevelManager : public Component {
public:
    // Set-up, spawning and the race start: level_setup.cpp

    Ref<GameplayManager> GPManager_Script;
    Template RaceAI_MiniMapIcon, PlayerName_Prefab;
    Ref<Node> MainCamera;
    std::vector<Ref<Node>> ListOfUI;  ///< By `legacyPanel`.
    std::vector<Material> AiCarsMaterials;
    std::vector<int> numbers;  ///< Every value that RandmNumber has given in this scene.
    std::vector<Sprite> Male_Avatars;
    Color PlayerCarColor{1}, AICarColor{1};
    Ref<PlayerPosition_input> CurrentPlayerPosition;
    std::vector<Ref<PlayerPosition_input>> PlayerPosition_List;
    Template PlayerPosition_Prefab;
    Ref<Node> PlayerPositionS_Parrent;
    Ref<Node> RaceStartAnimation, RaceBgEffect;
    Ref<Rect> RaceNumOne, RaceNumTwo, RaceNumThree;
    std::vector<StoryLevelsInput> Story_Levels;        ///< By chapter.
    std::vector<Ref<Race_Setup>> Racing_Levels_Setup;  ///< By racing class.
    std::vector<Ref<Node>> Races_Cars_SpawnList;       ///< In ranking order, once the race runs.
    std::vector<const CarRecord*> ListOfAllowedClass;
    Ref<Vehicle> CurrentNetwork_Player;
    Template NetworkManager_Prefab;
    Ref<Node> CurrentNetworkManager, Multiplayer_LimitWalls;

    /// The set-up by mode. Restarting and advancing a parking level run it again.
    void setUp();
    void StoryRaceSetup_LoadValues();
    void Story_SpawnCars();
    void Racing_RaceSetup_LoadValues();
    void Racing_SpawnCars();
    void Multiplayer_Setup_LoadValues();
    Routine Story_StartRace();
    Routine RacesMode_StartRace();
    void UiActivate(int _ID);
    void PlayerPosotion_UILoad();
    /// Never the same value twice in a scene, and never 0, until the pool is used up; then the list starts again.
    int RandmNumber(int Min, int _length);
    std::string GenerateRandomName(int Gender);
    /// Empty for another gender.
    Sprite GenerateRandomAvatar(int Gender);
    static Node* GetChildGameObject(Node& fromGameObject, std::string_view withName);
    Routine StartRace_Animation();

    /// The opponents' drivers: at 0 they dawdle, at 1 they drive as well as their cars allow.
    static constexpr float leastSkill = 0.05f, skillPerClass = 0.09f, bossSkill = 0.1f;
    bool isDriveRefused = false;        ///< The keys name no race that can be driven; the garage follows.
    LegacyStoryHandOff storyHandOff;    ///< Read as a story race is set up; its results pay and give by it too.
    LegacyRacingHandOff racingHandOff;  ///< Read as a racing class is set up; its results pay by it too.
    /// What RandmNumber has given for each range, which it falls back on once `numbers` holds the whole range.
    std::map<std::pair<int, int>, std::vector<int>> drawnByRange;

    /// The race's track, filled in from the keys and shown; null when the drive has been refused.
    Race_Setup* takeTrack(Race_Setup* track, const LegacyRaceTerms& race);
    void spawnRace(bool isStory);
    Node& spawnPlayer(Race_Setup& track, int slot);
    Node& spawnOpponent(Race_Setup& track, int slot, bool isStory, const CarRecord& model);
    void enterRace(Node& car, Race_Setup& track, int slot);
    /// A player's car that falls out of the world before it has passed a reset zone comes back to `start`, which a
    /// point under `place` keeps.
    static void resetToStart(Node& car, Node& place, const Pose& start);
    /// Says so, and goes back to the older garage.
    void refuseDrive(std::string_view reason);
    Routine startRace();

    // Local-network play: network_hooks.cpp, which also holds Multiplayer_Setup_LoadValues
    void Multiplayer_OnConnected();
    void Multiplayer_OnDisConnected();
    void IsRegisterNetworkPlayer();
    void Exit_MultiplayerMode();

    // Race progress, ranking and results: race_progress.cpp

    bool IsRaceTimer = false;
    Ref<Label> RaceTimer_Text, RaceLaps_Text;
    float RaceTimer_Value = 0;  ///< Seconds.
    Ref<Label> Final_PlayerTimeTxt, Final_PlayerPositionTxt, Final_PlayerRiwardTxt;
    Ref<Node> Final_RiwardCar;        ///< Its "car" picture and "name" label show the boss's car.
    bool IsAllLevelComplete = false;  ///< The race has been decided.
    int WinnedPlayerID = 0;
    int PlayerPositionID = 0;
    bool IsStroryLevelComplete = false;  ///< The race asks to be decided.

    /// The track of the race that runs, or null.
    Race_Setup* currentTrack() const;
    void CompleteMission_Check();
    Routine ApplyBrakeToCar(Ref<Node> car, float duration, std::function<void(bool)> onComplete);
    int GetPlayerID() const;
    void Final_LevelUI_Menu(int _State);
    /// A restart that is paid for loads the race again; one refused for want of tyres leaves it be.
    void RestartStoryRace() { Final_LevelUI_Menu(3); }
    /// The reward for a win of the race that runs, in coins.
    int raceReward() const;
    void rankCars();
    void runRaceClock(Race_Setup& track);
    /// Shows the boss's car on the reward panel, and gives it the first time the chapter's boss is beaten.
    void grantBossCar();
    bool isRestartPaid = false;  ///< The race is about to be loaded again.

    // The parking level: parking.cpp

    int CurrentParking_Level = 0;
    LegacyParkingHandOff parkingHandOff;  ///< Read as each level is set up.
    std::vector<Ref<Park_Setup>> Park_Levels_Setup;
    Template PlayerPark_Prefab;  ///< Has a child named "Gps_Arroow".
    Ref<Node> GPS_Arrow;
    bool IS_GPSMode = false;
    int ParkTrigger_Count = 0, ParkCollision_Count = 0;
    Ref<Label> ParkPlayerTime_Txt, ParkPlayerDistance_Txt, ParkPlayerColl_Txt;
    bool IsParkingTimer = false;
    float ParkingTimer = 0;  ///< Seconds.
    Ref<Label> ParkEndPlayerTime_Txt, ParkEndPlayerColl_Txt, ParkEndPlayerRiward_Txt;
    Ref<Node> ParkNextLevel_Btn, ParkingTimer_UI;
    Ref<Image> ParkingTimer_FillAmount;
    Ref<Label> ParkingTimer_DarsadTxt;
    Ref<Image> EndPark_Medal;
    std::vector<Sprite> ListOfPark_Medal;  ///< 0 gold, 1 silver, 2 bronze.

    void Parking_ParkSetup_LoadValues();
    void Parking_CarSpawnCar();
    void ParkingTriggerCheck();
    void ParkingCollisionCheck();
    void ParkingUi_BtnManager(int _BtnID);
    void Restart_ParkingLvl() { ParkingUi_BtnManager(1); }
    /// One way into the bay of the level that is driven; empty outside a parking level.
    std::vector<ParkingLeg> parkingRoute() const;

    static constexpr float parkingHoldSeconds = 2;  ///< Standing in the bay for this long wins the level.
    /// The car stands in the bay: the hold panel fills, and the level is won when it is full.
    Routine CheckParkingTimeout();
    /// The end of the level, won or lost. It runs once a level: what comes after, a collision say, does nothing.
    Routine CompleteParking_Check(bool IsWinLevel);
    /// The layout of the level that is driven, or null.
    Park_Setup* currentParkSetup() const;
    bool isParkingOver = false;       ///< The level has ended, won or lost.
    RunningRoutine parkingHold;       ///< While the car stands in the bay.
    bool isParkRestartBound = false;  ///< The HUD's restart button restarts the level, once a press.
    /// The buttons of the results screen.
    static constexpr int parkToGarage = 0, parkRestart = 1, parkNext = 2;

private:
    void onStart() override;
    void onLateFrame() override;
    void runRace();
    void runParking();
};

}  // namespace qv
