// The older drive's story races and racing classes, on the real scene, circuits and cars.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "driving/race/player_name_input_ui.h"
#include "engine/physics/body.h"
#include "engine/ui/inspection.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "play/playtest.h"
#include "support/captured_log.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using Keys = std::map<std::string, PrefValue>;
namespace lk = keys::legacy;

// Colours are compared exactly in the tests, so these two differ clearly from each other and show
// at once which source a car's paint came from.
constexpr Color bossColor{0.9f, 0.2f, 0.1f, 1};
constexpr Color savedPaint{0.1f, 0.9f, 0.2f, 1};

/// The first level of the first chapter as the older garage hands it over, unless `changes` say otherwise.
struct LegacyRace {
    // Starts the older drive on a race described by raw keys and stops once the scene has settled,
    // with the countdown still ahead. The digit at the end of a key is the level or class it
    // belongs to, so a test that picks level 1 must also pass its laps and cars under keys ending
    // in 1.
    explicit LegacyRace(Keys changes = {}, IVec2 size = {1280, 720}) : game({.game{.legacy = true, .size = size}}) {
        game.start();
        game.settle();
        // std::map::merge leaves keys that are already there alone, so these values fill only what
        // the test has not given. With {"CurrentCh1_AICount0", 8} passed in, 8 stays and the 3
        // below is dropped.
        changes.merge(Keys{{"GameMode", 0},
                           {"Current_Chapter", 0},
                           {"CurrentCh1_Level", 0},
                           {"CurrentCh1_Riwards0", 1200},
                           {"CurrentCh1_RaceLaps0", 1},
                           {"CurrentCh1_AICount0", 3},
                           {"CurrentCh1_RaceClass0", 0},
                           {"FianlLevelID", 5},
                           {"ChapterBoss_RiwardCarID0", "Homa"},
                           {"EnName0", "Kamran"},
                           {"MyCurrentCar_Id", "Gonjeshk"},
                           {"QvCoin", 500},
                           {"PlayerName", "Sara"}});
        for (const auto& [key, value] : changes) prefs().setRaw(key, value);
        SetColor(lk::chapterBossColor(0), bossColor);
        // The older drive leaves the saved look in the garage.
        SetColor(keys::carBodyColor({"Gonjeshk", 0}), savedPaint);
        game.load(sceneNames::legacyDriving);
        game.settle();
    }
    Gameplay_LevelManager& level() const { return *world().find<Gameplay_LevelManager>(); }
    // The pointers belong to cars in the loaded scene, so ask again after each load instead of
    // keeping the list.
    std::vector<Car_RaceCalc*> racers() const {
        std::vector<Car_RaceCalc*> cars;
        for (const Ref<Node>& car : level().Races_Cars_SpawnList) cars.push_back(car->get<Car_RaceCalc>());
        return cars;
    }
    // Needs a player on the grid. With a grid of none the list is empty and there is nothing to
    // index.
    Car_RaceCalc& player() const { return *level().Races_Cars_SpawnList[level().GetPlayerID()]->get<Car_RaceCalc>(); }
    bool isShown(int panel) const { return level().ListOfUI[panel]->isShown(); }
    // Runs until the race is decided, whoever wins. With the autopilot off the player's car stays
    // behind, and the race ends through an opponent or the clock. A failed ASSERT leaves only this
    // helper, so the calling test still goes on to its own checks.
    void driveToTheEnd(bool autopilot) {
        game.autopilot().setOn(autopilot);
        ASSERT_TRUE(game.runUntil([this] { return level().IsAllLevelComplete; }));
    }
    bool logged(std::string_view line) const { return std::ranges::count(log.lines, line) > 0; }
    /// The texts of the opponents' name tags that show.
    int namesInSight() const {
        // Climbs from each visible text to its parents until it meets a name tag. The break stops
        // the climb there, so a text is counted once however deep it lies in the tag.
        int count = 0;
        for (const VisibleElement& element : visibleElements())
            for (const Node* node = element.node; node; node = node->parent())
                if (!element.text.empty() && node->get<PlayerName_InputUi>()) {
                    ++count;
                    break;
                }
        return count;
    }
    bool hasToast() const {
        return static_cast<bool>(level().GPManager_Script->NotificationManager_Script->Current_Notification);
    }

    CapturedLog log;
    play::Playtest game;
};

TEST(LegacyDriveRace, KeysThatNameNoRaceLeadBackToTheGarage) {
    // Each case spoils the choice of a race in one place, and the fixture's defaults fill in the
    // rest of the story keys. The largest int would overflow if one were added to it before the
    // range check. Level 6 is one past the final level, 5, and nine cars is one more than the grid
    // of eight used below.
    const Keys cases[] = {
        {{"Current_Chapter", 2}},
        {{"Current_Chapter", std::numeric_limits<int>::max()}},
        {{"CurrentCh1_Level", 6}},
        {{"CurrentCh1_Level", -1}},
        {{"GameMode", 3}, {"RacingMode_ClassID", 3}, {"RacingMode_RaceLaps3", 1}, {"RacingMode_AICount3", 2}},
        {{"CurrentCh1_RaceClass0", 9}},
        {{"CurrentCh1_RaceLaps0", 0}},
        {{"CurrentCh1_AICount0", 9}},
    };
    for (const Keys& keys : cases) {
        SCOPED_TRACE(&keys - cases);
        LegacyRace race(keys);
        // After one second the message is up and the drive is still loaded, so its panels can be
        // looked at. The return to the garage is checked only after the longer wait.
        race.game.runFor(1s);
        EXPECT_TRUE(race.hasToast());
        EXPECT_TRUE(Vehicle::allLive().empty());
        for (int panel = 0; panel < std::ssize(race.level().ListOfUI); ++panel)
            EXPECT_FALSE(race.isShown(panel)) << "no empty panel: " << panel;
        EXPECT_FALSE(race.level().GPManager_Script->DrivingControls_Canvas->isShown()) << "no controls without a car";
        race.game.runFor(10s);
        EXPECT_EQ(world().sceneName(), sceneNames::legacyGarage);
    }
}

TEST(LegacyDriveRace, TheGridWaitsForTheCountdownWithNamesAndPaintsOfItsOwn) {
    // The count includes the player, so 8 gives eight cars on the grid, of which seven are
    // opponents.
    LegacyRace race({{"CurrentCh1_AICount0", 8}});
    ASSERT_EQ(race.level().Races_Cars_SpawnList.size(), 8u);
    EXPECT_FALSE(race.level().IsRaceTimer);
    // Only x and z are held, which keeps the car from rolling off while its height stays free.
    EXPECT_EQ(race.player().node().get<Body>()->frozen(), (FrozenAxes{.x = true, .z = true})) << "held on the grid";
    // The saved paint was stored for this very car, so a match here would mean that the garage's
    // look had been carried into the race.
    EXPECT_NE(race.player().node().get<CarDB_Input>()->Car_DefaultMaterial->color, savedPaint);
    ASSERT_EQ(race.level().PlayerPosition_List.size(), 8u);
    EXPECT_EQ(race.level().RaceLaps_Text->text(), (Shaped("1") + texts::legacy::drive::lapOf + Shaped("1")).str());
    const auto& checkpoints = race.level().currentTrack()->Checkpoints;
    EXPECT_EQ(checkpoints.back()->CheckpointName_Label->text(), texts::legacy::drive::finishLine.str())
        << "the only lap is the last";
    EXPECT_TRUE(checkpoints.front()->CheckpointName->isShown()) << "the player's next checkpoint";
    EXPECT_FALSE(checkpoints[1]->CheckpointName->isShown());

    // The opponents' paints must leave out the first material of the list, so it is noted here to
    // compare each of them against.
    const Color firstPaint = race.level().AiCarsMaterials.front().color;
    std::set<std::string> names;
    std::set<std::array<float, 3>> paints;
    std::set<int> slots;
    for (Car_RaceCalc* racer : race.racers()) {
        slots.insert(racer->PlayerID);
        if (racer->isPlayer()) continue;
        // Cuts off the last four characters, so that the seven names have to differ in what comes
        // before them and not merely in their endings.
        names.insert(racer->PlayerName.substr(0, racer->PlayerName.size() - 4));
        const Color paint = racer->node().get<CarDB_Input>()->Car_DefaultMaterial->color;
        // A std::set needs an order, which an array of three floats has. Alpha is left out, so two
        // paints that differ only in that would count as one.
        paints.insert({paint.r, paint.g, paint.b});
        EXPECT_NE(paint, firstPaint);
        EXPECT_EQ(racer->node().get<CarDB_Input>()->CarClass_ID, 0);
    }
    // The slots take in the player and so make eight, while the names and paints were gathered
    // from the seven opponents only.
    EXPECT_EQ(slots.size(), 8u);
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(paints.size(), 7u);

    race.game.runFor(3s);
    EXPECT_TRUE(race.level().IsRaceTimer) << "released";
    // Reads the row at the player's current position instead of a fixed one, since the ranking may
    // have moved by now.
    EXPECT_EQ(race.level().PlayerPosition_List[race.level().PlayerPositionID]->PlayerNameTxt->text(), "Sara");
    EXPECT_GT(race.level().RaceTimer_Value, 0);
}

TEST(LegacyDriveRace, TheCountdownShowsThreeTwoOneOneAtATimeAndTheRaceGoesAtItsEnd) {
    LegacyRace race;
    Gameplay_LevelManager& level = race.level();
    const Ref<Rect> numbers[] = {level.RaceNumThree, level.RaceNumTwo, level.RaceNumOne};
    // Holds what was visible, with repeats joined together. A frame showing two numbers at once
    // would add an entry such as "32", and a gap without any would add an empty one, so the exact
    // match below rules out both.
    std::vector<std::string> seen;
    bool wasRaysTurning = false;
    // Taken before the first frame as the angle to compare with. One later frame in which the rays
    // are visible at another angle is enough to prove that they turn.
    const float raysAngle = rectOf(*level.RaceBgEffect).angle();
    while (!level.IsRaceTimer) {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            if (numbers[i]->node().isShown() && level.RaceStartAnimation->isShown()) shown += "321"[i];
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        wasRaysTurning |= level.RaceBgEffect->isShown() && rectOf(*level.RaceBgEffect).angle() != raysAngle;
        // Checked on each frame of the countdown, so a car let go too early and caught again would
        // still be noticed.
        EXPECT_EQ(race.player().node().get<Body>()->frozen(), (FrozenAxes{.x = true, .z = true}));
        race.game.runFrame();
    }
    EXPECT_THAT(seen, testing::ElementsAre("3", "2", "1")) << "each in its turn";
    EXPECT_TRUE(wasRaysTurning);
    // The hold and the display are looked at a moment after the timer starts, which gives the
    // release a few frames to take effect.
    race.game.runFor(0.2s);
    EXPECT_EQ(race.player().node().get<Body>()->frozen(), FrozenAxes{}) << "released";
    EXPECT_FALSE(level.RaceStartAnimation->isShown());
    EXPECT_FALSE(level.RaceBgEffect->isShown());
}

TEST(LegacyDriveRace, TheCountdownStandsClearOfFourRowsOfTheRanking) {
    LegacyRace race({{"CurrentCh1_AICount0", 8}});
    Gameplay_LevelManager& level = race.level();
    ASSERT_EQ(level.PlayerPosition_List.size(), 8u);
    // Measured once, before the countdown runs, and compared with each number on each frame in
    // which it is live. The numbers move or scale as they like, but may never touch this box.
    const Box ranking = rectOf(*level.PlayerPositionS_Parrent).screenBox();
    int shown = 0;
    while (!level.IsRaceTimer) {
        for (const Ref<Rect>& number : {level.RaceNumThree, level.RaceNumTwo, level.RaceNumOne}) {
            if (!number->node().isLive()) continue;
            ++shown;
            EXPECT_TRUE(number->screenBox().overlap(ranking).isEmpty()) << shown;
        }
        race.game.runFrame();
    }
    // Without this the test would pass on a countdown that never showed a number.
    EXPECT_GT(shown, 0);
}

TEST(LegacyDriveRace, ACarThatFallsOutOfTheWorldComesBackToItsStartOrTheLastGatePassed) {
    LegacyRace race;
    // Long enough for the countdown to end and the cars to be released, so the position read next
    // is that of a car standing freely.
    race.game.runFor(4s);
    Vehicle& car = *race.player().node().get<Vehicle>();
    const Vec3 start = car.node().worldPosition();
    const auto fallAndComeBack = [&](Vec3 expected) {
        car.placeAt({{expected.x, -150, expected.z}, car.node().worldRotation()});
        race.game.runFor(3s);
        // The height is taken out by multiplying with (1, 0, 1), because the car may rest a little
        // above or below the expected point. The next check then makes sure it is not still
        // falling.
        EXPECT_LT(glm::distance(car.node().worldPosition() * Vec3(1, 0, 1), expected * Vec3(1, 0, 1)), 1.5f);
        EXPECT_GT(car.node().worldPosition().y, expected.y - 1);
    };
    fallAndComeBack(start);

    const Pose gate = race.level().currentTrack()->Checkpoints.front()->node().worldPose();
    // Set down half a unit above the gate, so that the car enters its trigger without having to
    // drive there. Passing it moves the next waypoint from 0 to 1 and makes this gate the place to
    // return to.
    car.placeAt({gate.position + Vec3(0, 0.5f, 0), gate.rotation});
    race.game.runFor(1s);
    ASSERT_EQ(race.player().CurrentWaypoint, 1) << "through the first gate";
    fallAndComeBack(gate.position);
}

TEST(LegacyDriveRace, TheResultsKeepTheirPartsApartOnScreensOfEveryShape) {
    // The shapes are about 1.78, 1.33 and 2.22 times as wide as high. Parts tied to different
    // edges come closest on the narrow one and drift furthest apart on the wide one.
    for (const IVec2 size : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2400, 1080}}) {
        SCOPED_TRACE(size.x);
        LegacyRace race({}, size);
        // The player does not drive, so an opponent wins and the lost panel opens together with
        // the general results. The parts measured below come from both panels, which are laid over
        // each other.
        race.driveToTheEnd(false);
        race.game.runFor(2s);  // The parts come in.
        Gameplay_LevelManager& level = race.level();
        const auto box = [&](int panel, const char* part) {
            return rectOf(*level.ListOfUI[panel]->find(part)).screenBox();
        };
        const Box title = box(legacyPanel::raceLost, "title"), emblem = box(legacyPanel::raceLost, "emblem");
        const Box reward = box(legacyPanel::raceResults, "reward"), button = box(legacyPanel::raceLost, "garage");
        for (const char* tile : {"position", "time"}) {
            const Box figure = box(legacyPanel::raceResults, tile);
            EXPECT_TRUE(title.overlap(figure).isEmpty()) << tile;
            EXPECT_TRUE(emblem.overlap(figure).isEmpty()) << tile;
            EXPECT_TRUE(reward.overlap(figure).isEmpty()) << tile;
        }
        EXPECT_TRUE(reward.overlap(button).isEmpty());
        EXPECT_TRUE(title.overlap(emblem).isEmpty());
    }
}

TEST(LegacyDriveRace, TheHudsRestartShowsInRacesAndNotInFreeDrive) {
    // Mode 0 is the story, 3 a racing class and 1 the free drive. The class keys are passed each
    // time, though it is mode 3 that needs them.
    for (const int mode : {0, 3, 1}) {
        SCOPED_TRACE(mode);
        LegacyRace race({{"GameMode", mode},
                         {"RacingMode_ClassID", 0},
                         {"RacingMode_RaceLaps0", 1},
                         {"RacingMode_AICount0", 2},
                         {"RacingMode_RaceClass0", 0}});
        EXPECT_EQ(race.level().GPManager_Script->MissionRestartBtn->node().isShown(), mode != 1);
        EXPECT_EQ(race.isShown(legacyPanel::raceHud), mode != 1);
    }
}

TEST(LegacyDriveRace, TheFirstCarToCompleteItsLapsWinsAndARaceIsDecidedOnce) {
    struct {
        bool autopilot, won;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autopilot);
        LegacyRace race;
        race.driveToTheEnd(c.autopilot);
        Gameplay_LevelManager& level = race.level();
        EXPECT_EQ(race.player().PlayerID == level.WinnedPlayerID, c.won) << "opponents count their checkpoints too";
        EXPECT_EQ(race.isShown(legacyPanel::raceResults), true);
        EXPECT_EQ(race.isShown(legacyPanel::raceWon), c.won);
        EXPECT_EQ(race.isShown(legacyPanel::raceLost), !c.won);
        // The text names the reward of the race and not what was paid. Only a win adds it to the
        // starting 500 coins, which makes 1700, while a loss leaves 500.
        EXPECT_EQ(level.Final_PlayerRiwardTxt->text(), "+1200") << "shown after a loss too";
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.won ? 1700 : 500);
        EXPECT_EQ(prefs().get(lk::storyLevelState(1, 0)), c.won ? LevelState::Completed : LevelState::Unlocked);
        EXPECT_FALSE(level.Final_RiwardCar->isShown());

        // Asks for a win once more after the race has been decided. Whether the player had won or
        // lost, neither the coins nor the outcome may follow this second call.
        level.IsStroryLevelComplete = true;
        level.CompleteMission_Check();
        race.game.runFor(4s);
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.won ? 1700 : 500) << "paid once";
        for (Car_RaceCalc* racer : race.racers())
            EXPECT_LT(racer->node().get<Vehicle>()->speed(), 0.5f) << "every car has braked to a stand";
    }
}

TEST(LegacyDriveRace, TheResultsShowThePlaceThatTheDecidingLapGives) {
    // Both cars head for the finish line, where the ranking goes by the distances they had at the checkpoint before.
    struct {
        bool playerFinishes;
        std::string place;
    } cases[] = {{true, "1"}, {false, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerFinishes);
        LegacyRace race({{"CurrentCh1_AICount0", 2}});
        Car_RaceCalc& player = race.player();
        // With two cars on the grid, the opponent is whichever of the two entries is not the
        // player.
        Car_RaceCalc& opponent = *race.racers()[race.racers()[0] == &player ? 1 : 0];
        const int last = static_cast<int>(player.ListOfWayPointPass.size()) - 1;
        for (Car_RaceCalc* racer : {&player, &opponent}) {
            // Gives both cars a full lap except for its last checkpoint, so that passing the
            // finish line is all either has left to do. This spares the test from driving the lap.
            racer->ListOfWayPointPass.assign(last + 1, true);
            racer->ListOfWayPointPass[last] = false;
            racer->CurrentWaypoint = last;
        }
        (c.playerFinishes ? opponent : player).DistanceToCheckpoint = 1;
        (c.playerFinishes ? player : opponent).DistanceToCheckpoint = 50;
        // One frame brings the ranking up to date with the distances set above. The car about to
        // finish was put at 50 and the other at 1, so the finisher is still second at this point.
        race.game.runFrame();
        ASSERT_EQ(race.level().PlayerPositionID, c.playerFinishes ? 1 : 0) << "the rows before the line";

        Car_RaceCalc& finisher = c.playerFinishes ? player : opponent;
        // Calls the trigger directly for the chosen car. Rows count from zero and places from one:
        // a finishing player goes from row 1 to place "1", and a player who is beaten goes from
        // row 0 to place "2".
        race.level().currentTrack()->Checkpoints.back()->HandleTriggerEnter(finisher.node());
        ASSERT_TRUE(race.level().IsAllLevelComplete);
        EXPECT_EQ(race.isShown(legacyPanel::raceWon), c.playerFinishes);
        EXPECT_EQ(race.level().Final_PlayerPositionTxt->text(), c.place);

        Car_RaceCalc& other = c.playerFinishes ? opponent : player;
        race.level().currentTrack()->Checkpoints.back()->HandleTriggerEnter(other.node());
        EXPECT_EQ(race.level().WinnedPlayerID, finisher.PlayerID) << "the second over the line wins nothing";
    }
}

// Covers the three ways a timed race can end: an idle player alone runs out of 25 s, the autopilot
// finishes within 90 s, and with 400 s on the clock an opponent completes its laps before the idle
// player. One car in the first case means that nobody else can decide it.
TEST(LegacyDriveRace, AgainstTheClockOnlyAllLapsInTimeWin) {
    struct {
        int cars, seconds;
        bool autopilot, won, timedOut;
    } cases[] = {{1, 25, false, false, true}, {1, 90, true, true, false}, {3, 400, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        LegacyRace race({{"CurrentCh1_Level", 1},
                         {"CurrentCh1_RaceLaps1", 1},
                         {"CurrentCh1_AICount1", c.cars},
                         {"CurrentCh1_RaceTimes1", c.seconds},
                         {"CurrentCh1_Riwards1", 1500}});
        race.game.runFor(8s);
        // The clock starts only after the countdown, so about 5 of these 8 seconds have gone from
        // it. A limit of 25 s must therefore stand between 18 and 21.
        EXPECT_GT(race.level().RaceTimer_Value, static_cast<float>(c.seconds) - 7) << "it counts down";
        EXPECT_LT(race.level().RaceTimer_Value, static_cast<float>(c.seconds) - 4);
        race.driveToTheEnd(c.autopilot);
        EXPECT_EQ(race.isShown(legacyPanel::raceWon), c.won);
        EXPECT_EQ(race.logged("Timing Level Has Finished"), c.timedOut) << "or an opponent finished first";
        EXPECT_EQ(race.level().RaceTimer_Value > 0, !c.timedOut) << "what was left of the time";
        // The 1500 coins are added to the 500 the player started with, and only for a win.
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.won ? 2000 : 500);
    }
}

TEST(LegacyDriveRace, TheBossRacesInItsOwnCarWhichIsGivenOncePerChapter) {
    // Level 5 is the one named as final by the fixture's keys, which makes it the boss race. Class
    // 1 lets the boss's own car take part, unlike the test after this.
    LegacyRace race({{"CurrentCh1_Level", 5},
                     {"CurrentCh1_RaceLaps5", 1},
                     {"CurrentCh1_AICount5", 3},
                     {"CurrentCh1_RaceClass5", 1},
                     {"CurrentCh1_Riwards5", 4000}});
    const CarRecord& homa = *findCar(race.level().GPManager_Script->AllCars_Prefab, "Homa");
    // Built before the loop as a string of its own, because each round ends by loading the scene
    // again.
    const std::string homaName = homa.CarCompanyName + " " + homa.CarName;
    for (const int win : {1, 2}) {
        SCOPED_TRACE(win);
        for (Car_RaceCalc* racer : race.racers()) {
            if (racer->isPlayer()) continue;
            const CarDB_Input& car = *racer->node().get<CarDB_Input>();
            EXPECT_EQ(car.Car_ID, "Homa");
            EXPECT_EQ(racer->PlayerName, "Kamran");
            EXPECT_EQ(car.Car_DefaultMaterial->color, bossColor);
        }
        race.driveToTheEnd(true);
        ASSERT_TRUE(race.isShown(legacyPanel::raceWon));
        EXPECT_TRUE(race.level().Final_RiwardCar->isShown());
        EXPECT_EQ(race.level().Final_RiwardCar->find("name")->get<Label>()->text(), homaName);
        EXPECT_EQ(prefs().get(keys::ownedCopies("Homa")), 1) << "given once";
        EXPECT_TRUE(prefs().has(lk::chapterBossCarGiven(1)));
        // The stored keys live on through the reload, so the coins go from 500 to 4500 and then
        // 8500, while the car stays at one copy.
        EXPECT_EQ(prefs().get(keys::legacyCoins), 500 + 4000 * win) << "the coins come each time";
        race.game.load(sceneNames::legacyDriving);
        race.game.settle();
    }
}

TEST(LegacyDriveRace, ABossOutsideTheClassLeavesItsNameAndPaintOnTheClassCars) {
    // The same final level, but with class 0, to which the boss's car does not belong. The
    // opponents then drive cars of the class and take only the name and the paint from the boss.
    LegacyRace race({{"CurrentCh1_Level", 5},
                     {"CurrentCh1_RaceLaps5", 1},
                     {"CurrentCh1_AICount5", 3},
                     {"CurrentCh1_RaceClass5", 0}});
    for (Car_RaceCalc* racer : race.racers()) {
        if (racer->isPlayer()) continue;
        const CarDB_Input& car = *racer->node().get<CarDB_Input>();
        EXPECT_EQ(car.CarClass_ID, 0);
        EXPECT_EQ(racer->PlayerName, "Kamran");
        EXPECT_EQ(car.Car_DefaultMaterial->color, bossColor);
    }
}

TEST(LegacyDriveRace, APaidRestartChargesOnceAndLoadsTheRaceAgain) {
    struct {
        Keys tires;
        int left;
        bool reloads;
    } cases[] = {{{{"My_AllTires", 0}, {"Infinity_Tires", 2}}, 0, true},
                 {{{"My_AllTires", 2}}, 1, true},
                 {{{"My_AllTires", 0}}, 0, false}};
    // The cases are unlimited tyres with none in stock, two tyres of which one is spent, and none
    // at all, where the restart is refused with a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        LegacyRace race(c.tires);
        race.game.runFor(5s);
        ASSERT_GT(race.namesInSight(), 0) << "the opponents' names show on the road";
        // The HUD's button, then the lost panel's.
        race.level().GPManager_Script->MissionRestartBtn->clicked();
        EXPECT_TRUE(race.isShown(legacyPanel::raceLost));
        // The HUD's button has only opened the lost panel, and this is the step that restarts. The
        // tyre count is read after both, so charging at each step would leave 0 of 2 instead of 1.
        race.level().RestartStoryRace();
        EXPECT_EQ(prefs().get(lk::tireCount), c.left);
        EXPECT_EQ(Scene_Loading::instance->isLoading(), c.reloads);
        EXPECT_EQ(race.hasToast(), !c.reloads);
        EXPECT_TRUE(race.isShown(legacyPanel::raceLost));
        if (c.reloads) continue;
        // Looks four times over two seconds, so a name tag that came back while the panel was
        // moving in would be caught as well.
        for (int step = 0; step < 4; ++step) {
            race.game.runFor(0.5s);
            EXPECT_EQ(race.namesInSight(), 0) << "no name shows through the results";
        }
        EXPECT_TRUE(race.level().IsRaceTimer) << "the race goes on under the panel";
        EXPECT_THAT(untidy(), testing::IsEmpty());
    }
}

TEST(LegacyDriveRace, ARacingClassPaysItsCoinsAndOpensNoStoryLevel) {
    LegacyRace race({{"GameMode", 3},
                     {"RacingMode_ClassID", 0},
                     {"RacingMode_Riwards0", 1500},
                     {"RacingMode_RaceLaps0", 1},
                     {"RacingMode_AICount0", 2},
                     {"RacingMode_RaceClass0", 0}});
    // A racing class must take its track from the list for classes, at the index of the class, and
    // not from the story's tracks.
    EXPECT_EQ(race.level().currentTrack(), race.level().Racing_Levels_Setup[0].get());
    race.driveToTheEnd(true);
    EXPECT_TRUE(race.isShown(legacyPanel::raceWon));
    EXPECT_EQ(prefs().get(keys::legacyCoins), 2000);
    // The state read belongs to the story's first level. Winning in another mode pays 1500 coins
    // but must leave it as it was.
    EXPECT_EQ(prefs().get(lk::storyLevelState(1, 0)), LevelState::Unlocked);
}

TEST(LegacyDriveRace, AGridOfOneIsThePlayerAloneAndOfNoneIsEmpty) {
    // Unlike zero laps, which lead back to the garage, a grid of zero cars is accepted: the list
    // is empty and the race timer still starts. The player is looked up only for a grid of one,
    // since there is none in the other case.
    for (const int cars : {1, 0}) {
        SCOPED_TRACE(cars);
        LegacyRace race({{"CurrentCh1_AICount0", cars}});
        race.game.runFor(5s);
        ASSERT_EQ(race.level().Races_Cars_SpawnList.size(), static_cast<size_t>(cars));
        if (cars == 1) {
            EXPECT_EQ(race.player().PlayerID, 0);
        }
        EXPECT_TRUE(race.level().IsRaceTimer);
    }
}

}  // namespace
}  // namespace qv::test
