/*
 * Loads the driving scene from stored preferences and checks how a race or parking level is set
 * up, ranked, run and finished. Drive writes a full set of racing keys with a test's changes over
 * them and then loads the scene, so a case states just what differs. From there the tests let time
 * pass or call the level and racers directly, which lets a whole race be run without driving it.
 */
#include <gmock/gmock.h>

#include <set>

#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/parking/park_cup_time_input.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/race_track.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using Keys = std::map<std::string, PrefValue>;

/// The first racing level with a full grid, unless `changes` say otherwise.
struct Drive {
    // The merge adds only keys that are absent from the changes, so a value given by a test wins
    // over the default here. The preferences have to be written before the load, because the scene
    // is built from them.
    explicit Drive(Keys changes = {}) {
        game.start();
        game.settle();
        changes.merge(Keys{{"GameMode", 3},
                           {"RaceingLevel_RaceID", "Race1"},
                           {"RaceingLevel_RaceLaps", 2},
                           {"RaceingLevel_RaceAI", 7}});
        for (const auto& [key, value] : changes) prefs().setRaw(key, value);
        game.load(sceneNames::driving);
        game.settle();
    }
    GPlayLevel_Manager& level() const { return *world().find<GPlayLevel_Manager>(); }
    Node& playerCar() const { return *level().GPlay_Script->PlayerCar; }

    // Declared before the game, so it is made first and destroyed last and can catch lines from
    // the whole life of the game.
    CapturedLog log;
    play::Playtest game;
};

TEST(DrivingScene, KeysThatCannotMakeADriveLeadBackToTheGarage) {
    // Each row spoils a drive that would otherwise be good. Some values lie just past the limit: 8
    // opponents where 7 fill the grid, or "race1", which differs from "Race1" by its case alone.
    const Keys cases[] = {
        {{"GameMode", 5}},
        {{"RaceingLevel_RaceID", "race1"}},
        {{"RaceingLevel_RaceAI", 8}},
        {{"RaceingLevel_RaceAI", -1}},
        {{"RaceingLevel_RaceLaps", 0}},
        {{"RaceingLevel_RaceClass", 9}},
        {{"GameMode", 0}, {"StoryRace_ChapterID", -1}},
        {{"GameMode", 0}, {"StoryRace_LevelID0", 6}},
        {{"GameMode", 0}, {"StoryRace_RaceLaps000", 1}, {"StoryRace_LevelIsBoss00", 1}},
        {{"GameMode", 4}, {"ParkingLevel_ID", "Park0"}},
    };
    for (const Keys& keys : cases) {
        // The position in the array names the failing case; this works because the loop takes the
        // rows by reference.
        SCOPED_TRACE(&keys - cases);
        Drive drive(keys);
        // The player first sees a toast in a scene where no car was made, and is taken to the
        // garage some time later.
        drive.game.runFor(1s);
        EXPECT_TRUE(play::findTarget("toasts/toast"));
        EXPECT_TRUE(Vehicle::allLive().empty());
        drive.game.runFor(10s);
        EXPECT_EQ(world().sceneName(), sceneNames::garage);
    }
}

TEST(DrivingScene, AFullGridWaitsForTheCountdownInSlotsAndPaintsOfItsOwn) {
    Drive drive({{"RaceingLevel_RaceClass", 2},
                 {"RaceingLevel_RaceDifficulty", 50},
                 {"MyCurrentCar_Id", "NoSuchCar"},
                 {"MyCurrentCar_PosId", 3},
                 {"CurrentProfile_Id", 99}});
    // The throttle is held during the countdown, and the cars must still stand in their slots
    // afterwards.
    drive.game.hold({Key::Up}, 1.5s);
    ASSERT_FALSE(drive.level()._IsRaceStarted);
    // An unknown car falls back to this one, while the stored copy number 3 is kept.
    EXPECT_EQ(drive.playerCar().get<CarDB_Input>()->copy(), (CarCopy{"Gonjeshk", 3}));

    // Colours are kept as arrays because a set needs an order, which arrays have.
    std::set<std::array<float, 3>> paints;
    for (const auto& racer : drive.level().ListOf_AllRacerCars) {
        if (racer->isPlayer) continue;
        const CarDB_Input& car = *racer->node().get<CarDB_Input>();
        const Color paint = car.Car_DefaultMaterial->color;
        paints.insert({paint.r, paint.g, paint.b});
        EXPECT_EQ(car.CarClass_ID, 2);
        EXPECT_GT(car._carController->engine.engineTorque, car._baseEngineTorque);
        // The whole name must match: a capital, small letters, then a number of six digits that
        // does not begin with 0.
        EXPECT_THAT(racer->RacerName, testing::MatchesRegex("[A-Z][a-z]+[1-9][0-9]{5}"));
    }
    EXPECT_EQ(paints.size(), 7u);
    for (const Pose& slot : drive.level()._CurrentRaceSetup->StartPositions) {
        // Exactly one car near each slot rules out both an empty slot and two cars in the same
        // one.
        const auto standsThere = [&](const Vehicle* car) {
            return glm::distance(car->node().worldPosition(), slot.position) < 0.3f;
        };
        EXPECT_EQ(std::ranges::count_if(Vehicle::allLive(), standsThere), 1);
    }
}

TEST(DrivingScene, CarsRankByLapThenCheckpointThenTheWayToTheCheckpointAfterTheNext) {
    struct Progress {
        int lap, checkpoint, nearCheckpoint;
    };
    // A lap outweighs three checkpoints, and a checkpoint outweighs any distance. In the last row
    // both cars are due at checkpoint 1, and the one standing at 2 leads the one standing at 1, so
    // the distance cannot be the one to checkpoint 1 itself.
    const struct {
        Progress ahead, behind;
    } cases[] = {
        {{1, 0, 0}, {0, 3, 4}},
        {{0, 2, 0}, {0, 1, 2}},
        {{0, 1, 2}, {0, 1, 1}},
    };
    Drive drive({{"RaceingLevel_RaceAI", 1}});
    GPlayLevel_Manager& level = drive.level();
    const auto put = [&](GRaceCar_Setup& racer, Progress progress) {
        racer.currentLap = progress.lap;
        racer.currentCheckpoint = progress.checkpoint;
        racer.node().setPose(level.ListOf_AllCheckpoints.at(progress.nearCheckpoint)->node().worldPose());
        // Comes last, since it measures from the progress and the pose set just above.
        racer.UpdateDistanceToNextCheckpoint();
    };
    for (const auto& [ahead, behind] : cases) {
        // The racer at the end of the list is made the leader, so the order of the list alone
        // cannot give position 0.
        GRaceCar_Setup& last = *level.ListOf_AllRacerCars.back();
        put(last, ahead);
        put(*level.ListOf_AllRacerCars.front(), behind);
        level.UpdateRankings();
        EXPECT_EQ(last.currentPosition, 0);
    }
}

TEST(DrivingScene, OnlyCheckpointsInOrderCountAndTheFinishStopsEveryCar) {
    Drive drive;
    GPlayLevel_Manager& level = drive.level();
    auto& player = *drive.playerCar().get<GRaceCar_Setup>();
    player.OnCheckpointPassed(0);
    EXPECT_EQ(player.currentCheckpoint, 0) << "during the countdown";
    drive.game.runFor(10s);
    player.OnCheckpointPassed(1);
    EXPECT_EQ(player.currentCheckpoint, 0) << "out of order";

    // Runs both laps by hand. With 5 checkpoints, for example, pass 7 is checkpoint 2 of the
    // second lap, and it alone may be enabled then. The race must stay unfinished until the last
    // pass has been made.
    const int count = player.TotalCheckPoints;
    for (int pass = 0; pass < 2 * count; ++pass) {
        EXPECT_FALSE(level._IsRaceFinished);
        for (const auto& checkpoint : level.ListOf_AllCheckpoints)
            EXPECT_EQ(checkpoint->IsCheckpointEnabled, checkpoint->CheckPointIndex == pass % count);
        player.OnCheckpointPassed(pass % count);
    }
    EXPECT_TRUE(level.CheckIfPlayerWon());
    // The counter stops at the last lap and does not run on to "3/2".
    EXPECT_EQ(level.RaceLaps_Txt->text(), "2/2");
    drive.game.runFor(1.9s);
    for (const Vehicle* car : Vehicle::allLive()) EXPECT_LT(car->speed(), 2);
}

TEST(DrivingScene, LeavingTheGridIsNoWrongPassButGoingBackOverTheLineIs) {
    Drive drive;
    auto& player = *drive.playerCar().get<GRaceCar_Setup>();
    const auto warnings = [&] {
        return std::ranges::count_if(drive.log.lines, [](const auto& line) { return line.starts_with("Wrong Check"); });
    };
    drive.game.autopilot().setOn(true);
    // Gives up with a failure if the autopilot never gets past the first checkpoint.
    ASSERT_TRUE(drive.game.runUntil([&] { return player.currentCheckpoint == 1; }));
    EXPECT_EQ(warnings(), 0);
    // Checkpoint 1 is due, so the last one of the lap means the car has turned back over the line.
    player.OnCheckpointPassed(player.TotalCheckPoints - 1);
    EXPECT_EQ(warnings(), 1);
}

TEST(DrivingScene, AParkingLevelShowsItsCupTimesAndStartsAfterTheCountdown) {
    Drive drive({{"GameMode", 4},
                 {"ParkingLevel_ID", "Park15"},
                 {"ParkingLevel_Collisions", 3},
                 {"ParkingLevel_GoldTime", 20.f},
                 {"ParkingLevel_BronzeTime", 45.f}});
    GPlayLevel_Manager& level = drive.level();
    EXPECT_FALSE(level._IsParkStarted);
    drive.game.runFor(3s);
    EXPECT_TRUE(level._IsParkStarted);
    EXPECT_EQ(level.Parking_LvlBronzeTime, 45);
    EXPECT_EQ(level.ParkCollision_Txt->text(), "0/3");
    Node& goldRow = *play::findTarget("parkingState/list/cup0");
    EXPECT_EQ(goldRow.find("time")->get<Label>()->text(), "00:20:00");
    // The valid cups run from 0 to one below the count. The numbers on either side must leave the
    // row as it was, though a time is passed along with them.
    for (const int noCup : {-1, ParkCupTime_Input::cups})
        goldRow.get<ParkCupTime_Input>()->ParkCupTime_LoadValue(noCup, {.Bronze = {99, 0}});
    EXPECT_EQ(goldRow.find("time")->get<Label>()->text(), "00:20:00");
    EXPECT_TRUE(level.Parking_GPSArrow->isWithin(drive.playerCar()));
    EXPECT_EQ(drive.playerCar().get<Vehicle>()->wheelsOnGround(), 4);
}

}  // namespace
}  // namespace qv::test
