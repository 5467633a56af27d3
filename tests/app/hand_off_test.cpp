// Each kind of drive started from the garage as a player starts it: the keys the garage leaves behind, and what the
// driving scene makes of them.
#include <gmock/gmock.h>

#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/race_track.h"
#include "foundation/car/car_db_input.h"
#include "foundation/scene_names.h"
#include "garage/levels/menu_levels_m.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/park_setup.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/level_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/playtest.h"
#include "support/scripted_garage.h"

namespace qv::test {
namespace {

using Keys = std::vector<std::pair<std::string, PrefValue>>;

// Plays the garage through script lines, one command to a line. The inherited constructor takes
// the lines that prepare the saved keys.
struct Garage : ScriptedGarage {
    using ScriptedGarage::ScriptedGarage;

    void open(std::string_view mode) { play(fmt::format("tap start\nwait 1\ntap modes/{}\nwait 1", mode)); }
    // Waits for the driving scene itself and then half a second more, so that the scene has run
    // before a test reads it.
    void startDrive(std::string_view go) { play(fmt::format("tap {}\nuntil scene 2_GameNew\nwait 0.5", go)); }
    MenuGame_M& hub() const { return *world().find<MenuGame_M>(); }
};

// Valid only once the driving scene is loaded, as the result of the search is dereferenced
// unchecked.
GPlayLevel_Manager& drive() {
    return *world().find<GPlayLevel_Manager>();
}

void expectKeys(const Keys& keys) {
    // Pointee does not match a null pointer, so a missing key fails as a wrong value does. Keys
    // that are not listed go unnoticed; where a key must be absent, the tests ask has()
    // themselves.
    for (const auto& [key, value] : keys) EXPECT_THAT(prefs().findRaw(key), testing::Pointee(value)) << key;
}

/// Every racer of the grid, and that the opponents came from the class asked for.
void expectGrid(int opponents, int laps, CarsClassType carClass) {
    const auto& racers = drive().ListOf_AllRacerCars;
    // The player's own car makes the one extra racer. A wrong count ends this helper but not the
    // test that called it.
    ASSERT_EQ(std::ssize(racers), opponents + 1);
    for (const auto& racer : racers) {
        EXPECT_EQ(racer->TotalLaps, laps);
        if (!racer->isPlayer) {
            EXPECT_EQ(racer->node().get<CarDB_Input>()->CarClass_ID, static_cast<int>(carClass));
        }
    }
}

TEST(HandOff, AStoryRaceReachesTheDriveAsTheGarageWroteIt) {
    // The digits in these keys are indices from zero: 01 is chapter 0, level 1, and 010 adds race
    // 0. With that race complete, the garage has to go on to race 1, which is why the expectations
    // below use ListOf_LevelRaces[1].
    Garage garage("set ChLvlSave01 int 2\nset ChRcLvlComplete010 int 2\nset _StoryLevelID int 1");
    garage.open("story");
    garage.startDrive("story/level/go");
    const StoryChapters_Input& chapter = levelCatalogue().chapters[0];
    const ChapterLevel_Input& level = chapter.ListOf_ChapterLevels[1];
    const LevelRace_Input& race = level.ListOf_LevelRaces[1];
    // Race keys end in chapter, level and race, so 011 is chapter 0, level 1, race 1, while level
    // keys end in 01. Difficulty is written tenfold, so 3 becomes 30. The boss fields are written
    // even though this level is no boss level, and the tyre use is repeated under a key without
    // indices.
    expectKeys({{"GameMode", 0},
                {"StoryRace_ChapterID", 0},
                {"StoryRace_LevelID0", 1},
                {"StoryRace_RaceID01", 1},
                {"StoryRace_RaceLaps011", race.RaceLaps},
                {"StoryRace_RaceAI011", race.RaceAICount},
                {"StoryRace_RaceClass011", static_cast<int>(race.RaceClass)},
                {"StoryRace_RaceRiwardType011", static_cast<int>(race.RaceRiwardType)},
                {"StoryRace_RaceRiwardValue011", race.RaceRiwardValue},
                {"StoryRace_RaceDifficulty011", race.LevelDifficulty * 10},
                {"StoryRace_LevelUseTire01", level.LevelTireUse},
                {"StoryRace_LevelIsBoss01", 0},
                {"StoryRace_LevelBossNameFa01", chapter.ChapterBossNameFa},
                {"StoryRace_LevelBossNameEn01", chapter.ChapterBossName},
                {"StoryRace_LevelBossCarID01", chapter.BossCarID},
                {"CurrentRace_LevelUseTire", level.LevelTireUse}});
    EXPECT_EQ(GetColor({"StoryRace_LevelBossCarColor01"}), chapter.BossCarColor);

    const GPlay_RaceSetup& layout = *drive()._CurrentRaceSetup;
    EXPECT_EQ(layout.circuit, level.circuit);
    // The layout carries its own indices, so this catches a drive that picked the right circuit
    // but read the keys of another race.
    EXPECT_EQ(std::tuple(layout._ChapterID, layout._ChapterLevelID, layout._ChapterLevelRaceID), std::tuple(0, 1, 1));
    EXPECT_EQ(layout._RaceRiwardType, race.RaceRiwardType);
    EXPECT_EQ(layout._RaceRiwardValue, race.RaceRiwardValue);
    expectGrid(race.RaceAICount, race.RaceLaps, race.RaceClass);
}

TEST(HandOff, ARacingLevelTakesItsPrizeFromThePanelAndItsRaceFromTheStart) {
    // Two finished steps of level 0 make step 2 the current one, as RaceLevelRiward_LevelStep
    // shows. The five tyres are there to be spent: a race that uses 2 has to leave 3 before the
    // drive begins.
    Garage garage("set RaceLevelRiward00 int 2\nset RaceLevelRiward01 int 2\nset TireCount int 5");
    garage.open("racing");
    garage.play("tap Race3\nwait 0.5");
    garage.startDrive("racing/level/go");
    // The tile names count from one and the catalogue from zero, so Race3 is entry 2.
    const CustomRace_Input& race = levelCatalogue().racingLevels[2];
    // The prize is 4 % above the catalogue value, so 500 becomes about 520. It stays a float
    // because the layout holds it as text, and the same product in double could print other
    // digits.
    const float prize = race.RaceRiwardValue * 1.04f;
    expectKeys({{"GameMode", 3},
                {"RaceingLevel_RaceID", race.RaceID},
                {"RaceingLevel_RaceLaps", race.RaceLaps},
                {"RaceingLevel_RaceAI", race.RaceAICount},
                {"RaceingLevel_RaceClass", static_cast<int>(race.RaceClass)},
                {"RaceingLevel_RaceDifficulty", race.RaceDifficulty * 10},
                {"RaceingLevel_RaceUseTire", race.RaceTireUse},
                {"RaceingLevel_FinalRiwardValue", prize},
                {"RaceLevelRiward_Level", 0},
                {"RaceLevelRiward_LevelStep", 2},
                {"CurrentRace_LevelUseTire", race.RaceTireUse},
                {"TireCount", 5 - race.RaceTireUse}});

    const GPlay_RaceSetup& layout = *drive()._CurrentRaceSetup;
    EXPECT_EQ(layout.circuit, race.circuit);
    EXPECT_EQ(layout.Racing_RaceID, race.RaceID);
    EXPECT_EQ(layout._RaceRiwardType, SLevelRiwardType::Coin);
    // The number written by the garage arrives as text, so it is compared in the form fmt gives a
    // float.
    EXPECT_EQ(layout._RaceRiwardValue, fmt::to_string(prize));
    expectGrid(race.RaceAICount, race.RaceLaps, race.RaceClass);
}

TEST(HandOff, AParkingLevelReachesTheDriveWithItsCupsAndLimit) {
    Garage garage("set ParkLvlSavePark1 int 1\nset ParkLvlSavePark2 int 2");
    garage.open("parking");
    garage.play("tap Park2\nwait 0.5");
    garage.startDrive("parking/level/go");
    const ParkingLevel_Input& level = levelCatalogue().parkingLevels[1];
    // The level is handed over by its StageName as well as by its position, and the position
    // counts from zero: Park2 is 1.
    expectKeys({{"GameMode", 4},
                {"ParkingLevel_ID", level.StageName},
                {"ParkingLevel_PosID", 1},
                {"ParkingLevel_Collisions", level.Collisions},
                {"ParkingLevel_GoldTime", level.Gold._Time},
                {"ParkingLevel_SilverTime", level.Silver._Time},
                {"ParkingLevel_BronzeTime", level.Bronze._Time},
                {"ParkingLevel_GoldRiward", level.Gold._Riward},
                {"ParkingLevel_SilverRiward", level.Silver._Riward},
                {"ParkingLevel_BronzeRiward", level.Bronze._Riward}});

    const ParkingLevel_Input& read = drive().CurrentParkingLevel;
    EXPECT_EQ(read.StageName, level.StageName);
    EXPECT_EQ(read.Collisions, level.Collisions);
    // A pointer to member names the same cup in both levels, so one loop compares what was read
    // with the catalogue for gold, silver and bronze.
    for (const auto tier : {&ParkingLevel_Input::Gold, &ParkingLevel_Input::Silver, &ParkingLevel_Input::Bronze}) {
        EXPECT_EQ((read.*tier)._Time, (level.*tier)._Time);
        EXPECT_EQ((read.*tier)._Riward, (level.*tier)._Riward);
    }
    EXPECT_EQ(drive().Parking_LvlBronzeTime, level.Bronze._Time);
    // Compares the pointers and not the contents: the drive must use the very setup that belongs
    // to the named level, not one that merely looks like it.
    EXPECT_EQ(drive().CurrentParkingSetup.get(), drive().FindParkingByID(level.StageName)->LevelPark_Input.get());
}

TEST(HandOff, FreeDriveAndTheShopsTestDriveDifferOnlyInTheCarDriven) {
    // Each case names how the drive is started, the keys it must leave, the car to expect and
    // whether it is a test drive. Both kinds write GameMode 1, so the further keys are what tells
    // them apart.
    const struct {
        const char* name;
        std::function<void(Garage&)> start;
        Keys keys;
        std::string car;
        bool isTestDrive;
    } cases[] = {
        {"free drive",
         [](Garage& garage) {
             garage.open("free_drive");
             garage.play("until scene 2_GameNew\nwait 0.5");
         },
         {{"GameMode", 1}},
         "Gonjeshk",
         false},
        {"test drive",
         [](Garage& garage) {
             garage.play("tap general/shop\nwait 1");
             // The car must be chosen before the drive is loaded, since the choice is what ends up
             // in FreeDrive_CarID. The hub is called directly here instead of through taps.
             garage.hub().ShopCarBtn_Action("Yuz");
             garage.hub().Load_FreeDriving();
             garage.play("until scene 2_GameNew\nwait 0.5");
         },
         {{"GameMode", 1}, {"IsFreeDriveMode", 2}, {"FreeDrive_CarID", "Yuz"}},
         "Yuz",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A garage of its own for each case, so that the keys of one kind of drive are not there
        // for the next.
        Garage garage;
        c.start(garage);
        expectKeys(c.keys);
        // A free drive must leave this key out altogether, which expectKeys() could not show.
        EXPECT_EQ(prefs().has(keys::isTestDrive), c.isTestDrive);
        EXPECT_EQ(drive().GPlay_Script->PlayerCar->get<CarDB_Input>()->Car_ID, c.car);
        EXPECT_EQ(drive().FreeDriveMode_Menu->isShown(), c.isTestDrive);
        // The clock has already run for a moment, so it is held against a floor and not an exact
        // value. A free drive must stay at or below that floor.
        EXPECT_EQ(drive().FreeDrive_Timer > 170, c.isTestDrive);
    }
}

TEST(HandOff, LocalNetworkPlayIsHandedOverByItsModeAlone) {
    Garage garage;
    garage.open("multiplayer");
    garage.play("until scene 2_GameNew\nwait 0.5");
    expectKeys({{"GameMode", 2}});
    EXPECT_TRUE(drive().CurrentNetworkManager);
    // The drive sets up its network manager but places no racers by itself, unlike the races
    // above, which start with a full grid.
    EXPECT_TRUE(drive().ListOf_AllRacerCars.empty());
}

/// The older garage, with a car and a chapter's boss level open.
struct LegacyGarage {
    LegacyGarage() : game({.game{.legacy = true}}) {
        ownCar("Gonjeshk");
        // The key counts chapters from one and levels from zero, so (2, 5) is the level that a
        // test opens with StoryChapterMode(1) and StoryChapter_BtnAction(5). Without it the boss
        // level would not be unlocked.
        prefs().set(keys::legacy::storyLevelState(2, 5), LevelState::Unlocked);
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Level_Manager& levels() const { return *world().find<Menu_GameManager>()->LevelM_Script; }
    // Loads the driving scene anew on each call, so call it once, after the garage has written its
    // keys, and keep the reference.
    Gameplay_LevelManager& drive() {
        game.load(sceneNames::legacyDriving);
        game.settle();
        return *world().find<Gameplay_LevelManager>();
    }

    play::Playtest game;
};

void expectTrack(const Race_Setup* track, const LegacyRace& race) {
    ASSERT_TRUE(track);
    EXPECT_EQ(track->circuit, race.circuit);
    EXPECT_EQ(track->RaceAICars_Class, race.raceClass);
    EXPECT_EQ(track->MaxLap, race.laps);
    EXPECT_EQ(track->AI_Count, race.cars);
    // Zero seconds stand for a race without a clock: 90 must give time mode with 90 on the track,
    // and 0 must give neither.
    EXPECT_EQ(track->IsTimeMode, race.seconds != 0);
    EXPECT_EQ(track->LapTime_PerSec, race.seconds);
}

TEST(LegacyHandOff, TheBossLevelOfAChapterReachesTheDriveAsTheGarageWroteIt) {
    LegacyGarage garage;
    garage.levels().StoryMode_Btn();
    garage.levels().StoryChapterMode(1);
    garage.levels().StoryChapter_BtnAction(5);
    ASSERT_TRUE(garage.levels().StoryChapter_StartRace());
    const StoryChpter& chapter = LegacyLevels::load().chapters[1];
    const LegacyRace& race = chapter.levels[5];
    // The same chapter appears with both ways of counting: the CurrentCh2 keys count from one,
    // while Current_Chapter and the suffixes of the boss and name keys count from zero.
    expectKeys({{"GameMode", 0},
                {"CurrentCh2_Level", 5},
                {"CurrentCh2_Riwards5", race.coins},
                {"CurrentCh2_RaceLaps5", race.laps},
                {"CurrentCh2_AICount5", race.cars},
                {"CurrentCh2_RaceClass5", race.raceClass},
                {"FianlLevelID", 5},
                {"Current_Chapter", 1},
                {"ChapterBoss_RiwardCarID1", chapter.Boss_RiwardCarID},
                {"EnName1", chapter.EnName}});
    // The limit is written only for a race against the clock, so for other races the key must be
    // missing, not zero.
    EXPECT_EQ(prefs().has(keys::legacy::storyTimeLimit(2, 5)), race.seconds != 0);
    EXPECT_EQ(GetColor(keys::legacy::chapterBossColor(1)), chapter.Boss_CarColor);

    Gameplay_LevelManager& drive = garage.drive();
    expectTrack(drive.currentTrack(), race);
    for (const Ref<Node>& car : drive.Races_Cars_SpawnList) {
        const Car_RaceCalc& racer = *car->get<Car_RaceCalc>();
        // The player keeps their own name and paint; the opponents in a boss level take those of
        // the chapter.
        if (racer.isPlayer()) continue;
        EXPECT_EQ(racer.PlayerName, chapter.EnName);
        // The saved colour keeps the alpha of the catalogue, but the paint on the car has to be
        // opaque.
        EXPECT_EQ(car->get<CarDB_Input>()->Car_DefaultMaterial->color, withAlpha(chapter.Boss_CarColor, 1));
    }
}

TEST(LegacyHandOff, ARacingClassReachesTheDriveWithItsClock) {
    LegacyGarage garage;
    garage.levels().RacingMode_Btn();
    ASSERT_TRUE(garage.levels().RacingMode_ClassSelect(1));
    const LegacyRace& race = LegacyLevels::load().classes[1];
    // Guards the choice of class: without a clock, the comparison of times below would show
    // nothing.
    ASSERT_NE(race.seconds, 0) << "the class to show a race against the clock";
    expectKeys({{"GameMode", 3},
                {"RacingMode_ClassID", 1},
                {"RacingMode_Riwards1", race.coins},
                {"RacingMode_RaceLaps1", race.laps},
                {"RacingMode_AICount1", race.cars},
                {"RacingMode_RaceTimes1", race.seconds},
                {"RacingMode_RaceClass1", race.raceClass}});
    expectTrack(garage.drive().currentTrack(), race);
}

TEST(LegacyHandOff, AParkingLevelReachesTheDriveWithItsCupsAndLimit) {
    LegacyGarage garage;
    prefs().set(keys::legacy::parkingLevelState(1), LevelState::Unlocked);
    garage.levels().ParkingMode_Btn();
    garage.levels().ParkingLvl_BtnAction(1);
    ASSERT_TRUE(garage.levels().ParkingModeManager(LevelModeCommand::Start));
    const ParkingInput& level = LegacyLevels::load().parking[1];
    // The keys that are written once for the level; the loop adds a prize and a time for each of
    // the three cups, numbered from 0 to 2.
    Keys written{{"GameMode", 4}, {"CurrentParking_Level", 1}, {"Parking_MaxCollision", level.Park_Collision}};
    for (int cup = 0; cup < 3; ++cup) {
        written.emplace_back(fmt::format("Parking_Riward{}", cup), level.Parking_Riward[cup]);
        written.emplace_back(fmt::format("Parking_Time{}", cup), level.Parking_Time[cup]);
    }
    expectKeys(written);

    Gameplay_LevelManager& drive = garage.drive();
    EXPECT_EQ(drive.CurrentParking_Level, 1);
    ASSERT_TRUE(drive.currentParkSetup());
    for (int cup = 0; cup < 3; ++cup) EXPECT_EQ(drive.currentParkSetup()->ParkingTimes[cup], level.Parking_Time[cup]);
    // The label may hold more than the number, so only the number is looked for.
    EXPECT_THAT(drive.ParkPlayerColl_Txt->text(), testing::HasSubstr(std::to_string(level.Park_Collision)));
}

}  // namespace
}  // namespace qv::test
