// The older drive's parking levels, on the real scene: the bay and its hold, the clock and its cups, collisions, the
// one end of a level, and the buttons that restart it or go on to the next in place.
#include <gmock/gmock.h>

#include "app/legacy_game.h"
#include "engine/ui/inspection.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/park_setup.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/level_manager.h"
#include "play/playtest.h"
#include "support/captured_log.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

namespace lk = keys::legacy;

// Times and rewards for the three cups, best first. With the defaults a win inside 20 s pays 400
// coins, inside 30 s pays 20, inside 40 s pays 1, and later than that the level is lost. The third
// counted collision loses it too.
struct Stage {
    std::array<int, 3> seconds{20, 30, 40}, coins{400, 20, 1};
    int collisions = 3;
};

/// What the older garage writes for level `n`, from the level data unless `stage` is given.
void handOver(int n, const std::optional<Stage>& stage) {
    prefs().set(keys::gameMode, GameMode::Parking);
    prefs().set(keys::currentCarId, std::string("Gonjeshk"));
    prefs().set(lk::currentParkingLevel, n);
    // The level number counts from zero. Without a `stage` it has to name a stored level, since
    // levels.at(n) below throws std::out_of_range otherwise. A test of a level that does not exist
    // must therefore pass a stage.
    const std::vector<ParkingInput>& levels = LegacyLevels::load().parking;
    for (int cup = 0; cup < 3; ++cup) {
        const bool isStored = n >= 0 && n < std::ssize(levels);
        prefs().set(lk::parkingCupSeconds(cup), stage      ? stage->seconds[cup]
                                                : isStored ? levels[n].Parking_Time[cup]
                                                           : 0);
        prefs().set(lk::parkingCupCoins(cup), stage ? stage->coins[cup] : isStored ? levels[n].Parking_Riward[cup] : 0);
    }
    prefs().set(lk::parkingMostCollisions, stage ? stage->collisions : levels.at(n).Park_Collision);
}

// Brings the older drive up on one parking level, with a chosen number of tyres and no coins. The
// keys go in between the first settle and the load, so the driving scene finds them when it sets
// itself up. The last half second lets the car come to rest.
struct LegacyParking {
    explicit LegacyParking(int n = 0, std::optional<Stage> stage = Stage{}, int tires = 5)
        : game({.game{.legacy = true}}) {
        game.start();
        game.settle();
        handOver(n, stage);
        prefs().set(lk::tireCount, tires);
        prefs().set(keys::legacyCoins, 0);
        game.load(sceneNames::legacyDriving);
        game.settle();
        game.runFor(0.5s);
    }

    // Looks the manager up again at each call, so nothing is kept from a scene that has since been
    // replaced. It dereferences what it finds, so call it only while the driving scene is up.
    Gameplay_LevelManager& level() const { return *world().find<Gameplay_LevelManager>(); }
    GameplayManager& hub() const { return *world().find<GameplayManager>(); }
    Vehicle& car() const { return *hub().CurrentPlayerCar->get<Vehicle>(); }
    bool isShown(int panel) const { return level().ListOfUI[panel]->isLive(); }
    // Puts the car straight onto the bay instead of driving it there. The bay's own height is
    // dropped for 0, and `offset` is added along the world's axes. An offset of -1.5 on z is
    // enough to break the hold.
    void standInBay(Vec3 offset = Vec3(0)) const {
        const Vec3 bay = level().currentParkSetup()->PlayerPark_Position;
        car().placeAt({Vec3(bay.x, 0, bay.z) + offset});
    }
    // Reports a made-up contact to the car's body, so a collision needs no real obstacle and can
    // name whichever layer is wanted. `then` sets how far apart two bumps are, which decides
    // whether the second falls within the cooldown.
    void bump(Layers what, Seconds then) {
        car().body().contactBegan(Contact{world().scene(), what, Vec3(0), axis::up, 0, 0});
        game.runFor(then);
    }
    void tap(const std::string& target) { test::tap(game, target, 0.5s); }
    std::string takeToast() const { return test::takeToast(*hub().NotificationManager_Script); }
    int coins() const { return prefs().get(keys::legacyCoins); }
    // Counts the log lines of wins and losses together over the whole life of the fixture. A level
    // that ended twice, or was lost and then won, shows up here as 2 even if the panels look
    // right.
    long ends() const {
        return std::ranges::count(log.lines, "Level Win!") + std::ranges::count(log.lines, "Level Failed!");
    }

    // Declared before the game so that it is built first and destroyed last, and so catches what
    // the game logs from its start to its end.
    CapturedLog log;
    play::Playtest game;
};

TEST(LegacyParkingLevel, TheAutopilotParksEveryLevelAndNextGoesOnInPlace) {
    const std::vector<ParkingInput>& levels = LegacyLevels::load().parking;
    // One tyre for each level is enough, because going on costs one and the last level has no
    // next. With three levels the count would go 3, 2, 1.
    LegacyParking parking(0, std::nullopt, static_cast<int>(levels.size()));
    parking.game.autopilot().setOn(true);
    int paid = 0;
    for (int n = 0; n < std::ssize(levels); ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(parking.level().CurrentParking_Level, n);
        ASSERT_TRUE(parking.game.runUntil([&] { return parking.isShown(legacyPanel::parkingResults); }));
        EXPECT_TRUE(parking.isShown(legacyPanel::parkingWon));
        EXPECT_EQ(parking.level().ParkCollision_Count, 0);
        EXPECT_EQ(prefs().get(lk::parkingLevelState(n)), LevelState::Completed);
        // The clock counts up from zero, so a smaller value is better and can be compared directly
        // with the gold cup's limit.
        const float seconds = parking.level().ParkingTimer;
        EXPECT_LE(seconds, static_cast<float>(levels[n].Parking_Time[0])) << "gold is within reach";
        paid += levels[n].Parking_Riward[0];
        EXPECT_EQ(parking.coins(), paid);
        fmt::print("level {} is parked in {:.1f} s\n", n + 1, seconds);

        // The last level offers no next button, so the loop has to leave before the tap below. The
        // results and the pay of that level have been checked by then.
        const bool isLast = n + 1 == std::ssize(levels);
        EXPECT_EQ(parking.level().ParkNextLevel_Btn->isShown(), !isLast);
        if (isLast) break;
        parking.game.runFor(1s);  // The buttons come in.
        parking.tap("parkingResults/panel/won/buttons/next");
        // Leaving level n has spent n + 1 tyres in all. Of five, for example, four are left after
        // level 0.
        EXPECT_EQ(prefs().get(lk::tireCount), std::ssize(levels) - n - 1);
        EXPECT_EQ(prefs().get(lk::currentParkingLevel), n + 1);
        EXPECT_EQ(prefs().get(lk::parkingCupSeconds(0)), levels[n + 1].Parking_Time[0]) << "its own times";
        EXPECT_EQ(prefs().get(lk::parkingCupCoins(0)), levels[n + 1].Parking_Riward[0]) << "its own rewards";
        EXPECT_EQ(prefs().get(lk::parkingMostCollisions), levels[n + 1].Park_Collision);
        EXPECT_TRUE(parking.isShown(legacyPanel::parkingHud));
    }
    // The log runs through all the levels, so this holds only if each one ended exactly once.
    EXPECT_EQ(parking.ends(), std::ssize(levels));
}

TEST(LegacyParkingLevel, EveryWinPaysTheCupReachedAndANoClockLevelIsAlwaysGold) {
    // The waits fall between the cup limits of 20, 30 and 40 s: 23 s misses gold, 33 s misses
    // silver too, and 41 s is past the last limit, so the level is lost before the car is put in
    // the bay. Limits of zero mean no clock, and even 60 s still earns the first reward.
    const struct {
        Stage stage;
        Seconds dawdling;
        int coins;
        bool won;
    } cases[] = {{{}, 0s, 400, true},
                 {{}, 23s, 20, true},
                 {{}, 33s, 1, true},
                 {{}, 41s, 0, false},
                 {{.seconds{0, 0, 0}}, 60s, 400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        LegacyParking parking(0, c.stage);
        // Marks the level as won before, so the coins checked below prove that a repeated win is
        // paid in full.
        prefs().set(lk::parkingLevelState(0), LevelState::Completed);
        parking.game.runFor(c.dawdling);
        parking.standInBay();
        // The hold takes two seconds, and the third leaves room for the results to open.
        parking.game.runFor(3s);
        ASSERT_TRUE(parking.isShown(legacyPanel::parkingResults));
        EXPECT_EQ(parking.isShown(legacyPanel::parkingWon), c.won);
        EXPECT_EQ(parking.isShown(legacyPanel::parkingLost), !c.won);
        EXPECT_EQ(parking.coins(), c.coins) << "a level won before pays again";
        if (c.won) {
            EXPECT_EQ(parking.level().ParkEndPlayerRiward_Txt->text(), "+" + std::to_string(c.coins));
        }
        // In the 41 s case the car stands in the bay after the time has run out, and that must not
        // add a win to the loss.
        EXPECT_EQ(parking.ends(), 1);
    }
}

/// The parts of the shown results that do not lie on their panel, once the animation has brought them in.
std::vector<std::string> partsOffThePanel(const Gameplay_LevelManager& level) {
    Node& results = *level.ListOfUI[legacyPanel::parkingResults];
    Node* back = results.find("back");
    // A missing panel is reported as a part of its own. An empty list would let the caller's check
    // pass without anything having been measured.
    if (!back) return {"back"};
    const Box panel = rectOf(*back).screenBox();
    std::vector<std::string> off;
    for (const VisibleElement& element : visibleElements()) {
        const Node& node = *element.node;
        // Nodes without an image or a label only group others and may be larger than the panel.
        // The shade is left out by name, and the box is grown by 1 so that rounding at the edge
        // does not count.
        const bool draws = node.get<Image>() || node.get<Label>();
        if (draws && node.isWithin(results) && node.name() != "shade" && !panel.grown(1).contains(element.box))
            off.push_back(node.name());
    }
    return off;
}

/// Whether anything of the minimap is on the screen.
bool showsMinimap(const GameplayManager& hub) {
    const Node& minimap = hub.GAnimManager->MiniMap_UI->node();
    return std::ranges::any_of(visibleElements(), [&](const VisibleElement& e) { return e.node->isWithin(minimap); });
}

TEST(LegacyParkingLevel, TheResultsBringEveryPartOntoTheirPanelAndTakeTheMinimapAway) {
    LegacyParking parking;
    EXPECT_TRUE(showsMinimap(parking.hub()));
    parking.standInBay();
    parking.game.runFor(4s);
    ASSERT_TRUE(parking.isShown(legacyPanel::parkingWon));
    EXPECT_TRUE(parking.level().EndPark_Medal->node().isLive());
    EXPECT_THAT(partsOffThePanel(parking.level()), testing::IsEmpty());
    EXPECT_FALSE(showsMinimap(parking.hub()));

    parking.level().Restart_ParkingLvl();
    parking.game.runFor(0.5s);
    EXPECT_TRUE(showsMinimap(parking.hub())) << "back with the level";
    // Two seconds between the bumps is longer than the cooldown, so all three count and the level
    // is lost. The panel is then measured after its animation, as it was for the win.
    for (int i = 0; i < 3; ++i) parking.bump(layer::obstacle, 2s);
    parking.game.runFor(1s);
    ASSERT_TRUE(parking.isShown(legacyPanel::parkingLost));
    EXPECT_THAT(partsOffThePanel(parking.level()), testing::IsEmpty());
    EXPECT_FALSE(showsMinimap(parking.hub()));
}

TEST(LegacyParkingLevel, ACarThatFallsOutOfTheWorldComesBackToItsStart) {
    LegacyParking parking;
    // The second round runs on the car that the restart has put in place, so the way back must
    // work for that one as well as for the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Pose start = parking.level().currentParkSetup()->PlayerSpawn_Position;
        // Keeps x, z and the rotation, and changes only the height, far below the ground. The car
        // must then be within 1.5 of its start after three seconds.
        parking.car().placeAt({{start.position.x, -150, start.position.z}, start.rotation});
        parking.game.runFor(3s);
        EXPECT_LT(glm::distance(parking.car().node().worldPosition(), start.position), 1.5f);
        parking.level().Restart_ParkingLvl();
        parking.game.runFor(0.5s);
    }
}

TEST(LegacyParkingLevel, OnlyTwoSecondsInTheBayWinAndLeavingItRunsTheClockOn) {
    LegacyParking parking;
    parking.standInBay();
    parking.game.runFor(1.5s);
    EXPECT_TRUE(parking.level().ParkingTimer_UI->isLive());
    EXPECT_FALSE(parking.level().IsParkingTimer) << "the clock stops in the hold";
    const float stopped = parking.level().ParkingTimer;
    // Moving back by 1.5 takes the car off the bay's sensors. The hold's display must go and the
    // clock must run on from the value it had stopped at.
    parking.standInBay({0, 0, -1.5f});
    parking.game.runFor(0.5s);
    EXPECT_FALSE(parking.level().ParkingTimer_UI->isLive());
    EXPECT_GT(parking.level().ParkingTimer, stopped);
    parking.standInBay();
    // If the hold had gone on from before, 1.5 s and 1.9 s would make 3.4 s and win here. It
    // starts from zero, so the win comes only in the next half second, at about 2.4 s.
    parking.game.runFor(1.9s);
    EXPECT_FALSE(parking.isShown(legacyPanel::parkingResults)) << "the hold starts over";
    parking.game.runFor(0.5s);
    EXPECT_TRUE(parking.isShown(legacyPanel::parkingWon));
}

TEST(LegacyParkingLevel, TheThirdCountedCollisionLosesAndTheEndComesOnce) {
    LegacyParking parking;
    // The ground does not count. The first obstacle does, the one a second later is ignored, and
    // the body two seconds after the first counts again, which makes 2.
    parking.bump(layer::ground, 0.5s);
    parking.bump(layer::obstacle, 1s);
    parking.bump(layer::obstacle, 1s);  // within the cooldown
    parking.bump(layer::body, 2s);
    EXPECT_EQ(parking.level().ParkCollision_Count, 2);
    EXPECT_FALSE(parking.isShown(legacyPanel::parkingResults));
    parking.bump(layer::obstacle, 2s);
    EXPECT_TRUE(parking.isShown(legacyPanel::parkingLost));
    const Text label = shape("3") + texts::legacy::drive::collisionsOf + shape("3");
    EXPECT_EQ(parking.level().ParkEndPlayerColl_Txt->text(), label.content);
    // After the end neither a further collision nor standing in the bay may change anything: the
    // count stays at 3 and the level stays lost.
    parking.bump(layer::obstacle, 2s);
    EXPECT_EQ(parking.level().ParkCollision_Count, 3);
    parking.standInBay();
    parking.game.runFor(3s);
    EXPECT_EQ(parking.ends(), 1);
    EXPECT_TRUE(parking.isShown(legacyPanel::parkingLost));
    EXPECT_NE(prefs().get(lk::parkingLevelState(0)), LevelState::Completed);
}

TEST(LegacyParkingLevel, RestartAndNextSpendOneTyreOrAreRefused) {
    LegacyParking parking(0, Stage{}, 0);
    parking.bump(layer::obstacle, 2s);
    parking.bump(layer::obstacle, 2s);
    parking.bump(layer::obstacle, 2s);
    parking.tap("parkingResults/panel/lost/buttons/restart");
    EXPECT_EQ(parking.takeToast(), texts::legacy::drive::notEnoughTires.str());
    EXPECT_TRUE(parking.isShown(legacyPanel::parkingLost)) << "nothing changes";

    prefs().set(lk::tireCount, 2);
    // Kept only for comparing addresses. The restart replaces the car, so this pointer must not be
    // followed afterwards.
    const Node* lostCar = parking.hub().CurrentPlayerCar.get();
    parking.tap("parkingResults/panel/lost/buttons/restart");
    EXPECT_EQ(prefs().get(lk::tireCount), 1);
    EXPECT_NE(parking.hub().CurrentPlayerCar.get(), lostCar);
    EXPECT_TRUE(parking.isShown(legacyPanel::parkingHud));
    EXPECT_EQ(parking.level().ParkCollision_Count, 0);
    EXPECT_TRUE(parking.level().IsParkingTimer);

    // After several set-ups, one press of the HUD's button is still one restart.
    parking.level().Restart_ParkingLvl();
    parking.game.runFor(0.5s);
    EXPECT_EQ(prefs().get(lk::tireCount), 0);
    prefs().set(keys::infiniteTires, Flag::Yes);
    prefs().set(lk::tireCount, 4);
    parking.level().Restart_ParkingLvl();
    parking.game.runFor(0.5s);
    EXPECT_EQ(prefs().get(lk::tireCount), 4) << "unlimited tyres";
    prefs().set(keys::infiniteTires, Flag::No);
    // The HUD's restart button, from the hub's controls.
    if (const Button* restart = parking.hub().MissionRestartBtn.get()) {
        // By now the level has been set up four times. If each set-up added its own listener to
        // the button, one press would spend more than one of the 4 tyres.
        restart->clicked();
        parking.game.runFor(0.5s);
        EXPECT_EQ(prefs().get(lk::tireCount), 3);
    }
}

TEST(LegacyParkingLevel, ASetUpForgetsTheSensorsOfTheLevelBefore) {
    LegacyParking parking;
    parking.standInBay();
    parking.game.runFor(1s);
    // All four sensors are covered, but one second is too short for the hold to win. The restart
    // thus comes in the middle of a hold, when stale sensors would do harm.
    ASSERT_EQ(parking.level().currentParkSetup()->triggeredCount(), 4);
    parking.level().Restart_ParkingLvl();
    parking.game.runFor(0.2s);
    EXPECT_EQ(parking.level().currentParkSetup()->triggeredCount(), 0);
    EXPECT_FALSE(parking.level().ParkingTimer_UI->isLive());
    // Longer than the two seconds of a hold, so a sensor still counted from before would have time
    // to show as a win.
    parking.game.runFor(3s);
    EXPECT_FALSE(parking.isShown(legacyPanel::parkingResults)) << "the car at the start wins nothing";
}

TEST(LegacyParkingLevel, NextOnTheLastLevelDoesNothingAndALevelThatIsNotThereTurnsBack) {
    const int last = static_cast<int>(LegacyLevels::load().parking.size()) - 1;
    {
        LegacyParking parking(last, std::nullopt);
        parking.game.autopilot().setOn(true);
        ASSERT_TRUE(parking.game.runUntil([&] { return parking.isShown(legacyPanel::parkingWon); }));
        EXPECT_FALSE(parking.level().ParkNextLevel_Btn->isShown());
        parking.game.runFor(1s);
        const Box garage = parking.hub().GAnimManager->Park_WinToGarageBtn->screenBox();
        const Box panel = rectOf(*parking.level().ListOfUI[legacyPanel::parkingResults]->find("back")).screenBox();
        EXPECT_NEAR(garage.center().x, panel.center().x, 1) << "the garage button alone stands in the middle";
        // Calls the handler directly, since the button is hidden and cannot be tapped. The tyres
        // and the stored level must both stay as they were.
        parking.level().ParkingUi_BtnManager(Gameplay_LevelManager::parkNext);
        EXPECT_EQ(prefs().get(lk::tireCount), 5);
        EXPECT_EQ(prefs().get(lk::currentParkingLevel), last);
    }
    // The block above has ended the first game before this one starts. The default stage is needed
    // here, because there is no stored level to read the limits from.
    LegacyParking parking(last + 1);
    EXPECT_FALSE(parking.hub().CurrentPlayerCar);
    parking.game.runFor(0.5s);
    EXPECT_EQ(parking.takeToast(), "این مرحله در دسترس نیست!");
    EXPECT_FALSE(parking.isShown(legacyPanel::parkingHud));
    EXPECT_TRUE(parking.game.runUntil([] { return world().sceneName() == sceneNames::legacyGarage; }));
}

}  // namespace
}  // namespace qv::test
