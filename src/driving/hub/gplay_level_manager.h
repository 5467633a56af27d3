// Builds the drive that the hand-off keys describe, in one of five modes, and runs its clocks. Each topic below has a
// source file of its own.
#pragma once

#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "foundation/levels/hand_off.h"

namespace qv {

class CarDB_Input;
class GPlay_Manager;
class GPlay_ParkingSetup;
class GPlay_RaceSetup;
class GRaceCar_Setup;
class Image;
class ParkingUI_Manager;
class RaceCheckpoint_Trigger;
class RacerPositionBtn_Input;
class RacingUI_Manager;
struct CarRecord;
struct RaceOrder;

/// A chapter of the story.
struct LevelSetupInput {
    std::string ChapterName;
    Sprite ChapterBoss_Icon;
    std::vector<Ref<GPlay_RaceSetup>> ListOFLevelRaces;  ///< By level.
};

struct RacingSetupInput {
    std::string RaceID;
    Ref<GPlay_RaceSetup> LevelRace_Input;
};

struct ParkingSetupInput {
    std::string LevelID;
    Ref<GPlay_ParkingSetup> LevelPark_Input;
};

class GPlayLevel_Manager : public Component {
public:
    Ref<GPlay_Manager> GPlay_Script;

    // Free drive and local-network play: gplay_level_manager.cpp

    static constexpr float testDriveLength = 180;  ///< Seconds.

    std::vector<Pose> List_FreeRideSpawnPos;
    Ref<Node> FreeDriveMode_Menu;  ///< Shown in a test drive.
    Ref<Label> FreeDriveTimer_Txt;
    float FreeDrive_Timer = 0;  ///< Seconds left.

    Template NetworkManager_Prefab;
    Ref<Node> CurrentNetworkManager;
    Ref<Node> MultiplayerCityBlocks;  ///< Only in the city.

    void FreeRide_LoadData();
    void Multiplayer_LoadData();

    // Setting a race up: race/race_setup.cpp

    std::vector<LevelSetupInput> ListOf_StoryLevels;
    std::vector<RacingSetupInput> ListOf_RacingLevels;
    std::vector<Material> AICarsRandomMaterials;
    Template RacePlayerName_Prefab, RacerAIMiniMap_Prefab;

    Ref<GPlay_RaceSetup> _CurrentRaceSetup;
    std::vector<Ref<GRaceCar_Setup>> ListOf_AllRacerCars;  ///< In race order, once the race is on.
    std::vector<Ref<RaceCheckpoint_Trigger>> ListOf_AllCheckpoints;
    std::vector<const CarRecord*> ListOf_CarsAllowedClass;
    std::vector<const Material*> UniqueAIcarMat;  ///< Those that opponents have taken.

    /// The layout of the story race or racing level that the keys name. Null in other modes, or if there is none.
    GPlay_RaceSetup* handedOverRace() const;
    GPlay_RaceSetup* FindRaceByID(std::string_view _RaceID) const;
    void Story_LoadData();
    void Racing_LoadData();
    void Story_RaceSetupAndStart();
    void Racing_RaceSetupAndStart();
    static std::string GenerateAIRandomName();

    // Running a race: race/race_progress.cpp

    Ref<RacingUI_Manager> RacingUIM_Script;
    /// What a win of a racing level pays and climbs, as handed over.
    RacingPrize racingPrize;
    std::vector<BoxRiward_Info> ListOf_RiwardBox;
    Ref<Label> RaceTimer_Txt, RaceLaps_Txt;
    Template PlayerPosition_Prefab;
    Ref<Node> PlayerPositionS_Parrent;
    std::vector<Ref<RacerPositionBtn_Input>> PlayerPosition_List;

    Seconds _RaceStartTime{0};
    float _RaceTimer = 0;  ///< Seconds.
    bool _IsRaceStarted = false, _IsRaceFinished = false;

    bool isRaceOn() const { return _IsRaceStarted && !_IsRaceFinished; }
    void StartRace();
    void UpdateRankings();
    /// The first car to complete its laps ends the race for all.
    void FinishRace();
    void BrakeAllRacersCars();
    bool CheckIfPlayerWon() const;
    void Story_RaceFinished();
    void Racing_RaceFinished();

    // Setting a parking level up: parking/parking_setup.cpp

    std::vector<ParkingSetupInput> ListOf_ParkingLevels;
    Template PlayerParkTrigger_Prefab;  ///< The car's sensor, with a "GPS_Arrow" below it.
    Template ParkCupTime_Prefab;
    Ref<Node> ParkCupTimes_Parrent;
    std::vector<Ref<Node>> ParkCupTimes_List;
    Ref<Label> ParkTimer_Txt, ParkDistance_Txt, ParkCollision_Txt;

    Ref<GPlay_ParkingSetup> CurrentParkingSetup;
    ParkingLevel_Input CurrentParkingLevel;
    Ref<Node> Parking_GPSArrow;
    float Parking_LvlBronzeTime = 0;  ///< Seconds.
    int Parking_CurrentCarCollision = 0;
    Seconds _ParkStartTime{0};
    bool _IsParkStarted = false, _IsParkFinished = false;

    /// The layout of the parking level that the keys name. Null in other modes, or if there is none.
    const ParkingSetupInput* handedOverParking() const;
    /// Null when there is no such level.
    const ParkingSetupInput* FindParkingByID(std::string_view _levelID) const;
    /// The node itself or the first one below it with that name, depth first; null when there is none.
    static Node* GetChildGameObject(Node& fromGameObject, std::string_view withName) {
        return fromGameObject.find(withName);
    }
    void Parking_LoadData();
    void Parking_SetupAndStart();

    // Running a parking level: parking/parking_progress.cpp

    static constexpr float ParkMaxtWaitTimer = 2;  ///< Seconds for which the car must stay in the bay.

    Ref<ParkingUI_Manager> ParkingUIM_Script;
    Ref<Node> ParkDelayScreen;
    Ref<Image> ParkDelay_FillAmount;
    RunningRoutine ParkingWaitCoroutine;
    float _ParkTimer = 0, currentParkWaitTimer = 0;  ///< Seconds.

    bool isParkingOn() const { return _IsParkStarted && !_IsParkFinished; }
    /// Shows the count, and ends the level once that is over the limit.
    void Parking_CollisionCheck();
    /// The wait in the bay runs only while all sensors notice the car.
    void Parking_TriggerCheck();
    /// A level ends once; later calls do nothing.
    void Parking_RaceFinished();

private:
    void onFrame() override;
    void runTestDriveClock();
    /// In its factory look, and already handed over.
    CarDB_Input& spawnPlayerCar(std::string_view Car_ID, const Pose& pose);
    /// The player's current car, with its saved look, upgrades and accessories.
    CarDB_Input& spawnOwnCar(const Pose& pose);
    /// Holds the cars where they stand, with their engines running, until the countdown is over.
    void countDown(std::vector<Ref<Node>> cars, std::function<void()> start);

    /// False when the drive is refused.
    bool fillGrid(GPlay_RaceSetup& layout, const RaceOrder& order);
    /// What keeps the grid from being filled, or null.
    const char* gridProblem(const RaceOrder& order) const;
    GRaceCar_Setup& enter(Node& car, const RaceOrder& order);
    void addPlayer(const Pose& slot, const RaceOrder& order);
    GRaceCar_Setup& addOpponent(const Pose& slot, const RaceOrder& order);
    const Material& takeUnusedPaint();
    void RaceSetupAndStart();

    void runRaceClock();
    void hideRaceSigns();
    void showRaceResults();

    void runParkingClock();
    Routine Parking_WaitPanel();
    void cancelParkingWait();
};

}  // namespace qv
