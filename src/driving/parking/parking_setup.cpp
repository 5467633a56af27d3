// The level manager before a parking level: from the hand-off keys to the countdown.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/parking/car_collision_check.h"
#include "driving/parking/park_cup_time_input.h"
#include "driving/parking/parking_layout.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/car/car_db_input.h"

namespace qv {

// Null means either that another mode was handed over or that the stage name is not in the list.
const ParkingSetupInput* GPlayLevel_Manager::handedOverParking() const {
    if (handedOverMode() != GameMode::Parking) return nullptr;
    return FindParkingByID(ParkingLevelHandOff::readStageName());
}

const ParkingSetupInput* GPlayLevel_Manager::FindParkingByID(std::string_view _levelID) const {
    const auto level = std::ranges::find(ListOf_ParkingLevels, _levelID, &ParkingSetupInput::LevelID);
    // The result points into ListOf_ParkingLevels, so it must not be kept across a change to that
    // list.
    return level == ListOf_ParkingLevels.end() ? nullptr : &*level;
}

// Takes the rules of the level from the hand-off, but its place from the list, matched by stage
// name. An unknown name refuses the drive before anything is spawned or shown.
void GPlayLevel_Manager::Parking_LoadData() {
    CurrentParkingLevel = ParkingLevelHandOff::read().level;
    const ParkingSetupInput* level = FindParkingByID(CurrentParkingLevel.StageName);
    if (!level) return GPlay_Script->refuseDrive("there is no such parking level");

    Parking_LvlBronzeTime = CurrentParkingLevel.Bronze._Time;
    // Rows from an earlier load are removed first, otherwise the list would grow by three each
    // time.
    GPlay_Manager::ClearList(ParkCupTimes_List);
    ParkCupTimes_List = ParkCupTime_Input::spawnRows(*ParkCupTimes_Parrent, ParkCupTime_Prefab, CurrentParkingLevel);

    CurrentParkingSetup = level->LevelPark_Input;
    CurrentParkingSetup->node().show();
    Node& car = spawnOwnCar(CurrentParkingSetup->StartPosition).node();
    // The check looks for a Body on its own node, so it has to be added to the car's node and not
    // to a child.
    car.add<CarCollision_Check>(*this);
    // The arrow is a child of the car and travels with it, which lets runParkingClock use its
    // position as the car's.
    Parking_GPSArrow = GetChildGameObject(car.spawn(PlayerParkTrigger_Prefab), "GPS_Arrow");
    Parking_SetupAndStart();
}

void GPlayLevel_Manager::Parking_SetupAndStart() {
    countDown({GPlay_Script->PlayerCar}, [this] {
        logInfo("Park Started!");
        _IsParkStarted = true;
        _IsParkFinished = false;
        // Taken inside the callback, so the seconds spent before it runs do not count towards
        // _ParkTimer.
        _ParkStartTime = world().time();
        GPlay_Script->GPlayAnim_Script->ParkingStateMenu_Open();
        // Fills in the collision text and hands over the limit before the first hit.
        Parking_CollisionCheck();
    });
}

}  // namespace qv
