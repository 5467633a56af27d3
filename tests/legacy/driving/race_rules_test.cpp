// The older drive's race rules that hold without a track: checkpoints in order, the shared draw, names and the brake.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/data.h"
#include "engine/physics/body.h"
#include "foundation/keys.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/level_manager.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

struct LegacyRaceRules : testing::Test, Sandbox {
    /// A level manager that sets nothing up: mode 5 is still to come.
    Gameplay_LevelManager& levelManager() {
        // Set before the manager is added, so that the mode is already there when the manager
        // starts.
        prefs().set(keys::gameMode, GameMode::Drift);
        return addToScene<Gameplay_LevelManager>();
    }
};

TEST_F(LegacyRaceRules, ACheckpointCountsOnlyAfterTheOneBeforeAndTheLastCountsTheLap) {
    std::vector<Ref<Checkpoint_Trigger>> checkpoints;
    for (int id = 0; id < 3; ++id) {
        auto& checkpoint = world().scene().addChild(fmt::format("checkpoint{}", id)).add<Checkpoint_Trigger>();
        checkpoint.CheckpointID = id;
        checkpoints.emplace_back(checkpoint);
    }
    Node& car = world().scene().addChild("car");
    // The triggers are given this child, not the car itself, so the checkpoint has to find the
    // racer from a part of it.
    Node& part = car.addChild("body");
    auto& racer = car.add<Car_RaceCalc>();
    racer.CurrentCar = car;
    racer.SetArrayLength(3);
    racer.CurrentCheckpoints = checkpoints;

    // The checkpoint entered, then the waypoint and laps expected after it, and whether a skip is
    // logged. Entering 2 while 1 is awaited changes nothing and logs a skip; entering 1 again
    // while 2 is awaited changes nothing and logs nothing. Passing 2 in its turn wraps the
    // waypoint to 0 and counts the lap, so entering 2 once more is ahead of the awaited 0 and logs
    // a skip.
    const struct {
        int checkpoint;
        int waypoint, laps;
        bool skipped;
    } steps[] = {
        {0, 1, 0, false}, {2, 1, 0, true}, {1, 2, 0, false}, {1, 2, 0, false},
        {2, 0, 1, false}, {2, 0, 1, true}, {0, 1, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        // The count below is for one step, so the lines of the steps before must go.
        log.lines.clear();
        checkpoints[step.checkpoint]->HandleTriggerEnter(part);
        EXPECT_EQ(racer.CurrentWaypoint, step.waypoint);
        EXPECT_EQ(racer.Laps, step.laps);
        EXPECT_EQ(std::ranges::count(log.lines, "Car skipped a checkpoint!"), step.skipped ? 1 : 0);
        // The checkpoint notes the car, not the part that touched it, and does so even when the
        // step was skipped or repeated.
        EXPECT_EQ(checkpoints[step.checkpoint]->CurrentCar.get(), &car);
    }

    // The racer awaits checkpoint 1 at this point, so a stranger that counted would move its
    // waypoint on to 2.
    Node& stranger = world().scene().addChild("stranger");
    checkpoints[1]->HandleTriggerEnter(stranger);
    EXPECT_EQ(racer.CurrentWaypoint, 1) << "only race cars count";
}

// Each case lets the later measures speak for the wrong car: a lap more wins although the other
// has two checkpoints and 1 metre to go, and a checkpoint more wins at 90 metres against 1. Metres
// decide only in the last case, where the rest is equal.
TEST_F(LegacyRaceRules, CarsRankByLapsThenCheckpointsPassedThenTheWayToTheNextOne) {
    // Laps, checkpoints passed and metres to the next one: of the car ahead, then of the car behind.
    const std::pair<RaceStanding, RaceStanding> cases[] = {
        {{1, 0, 90}, {0, 2, 1}}, {{0, 2, 90}, {0, 1, 1}}, {{0, 1, 10}, {0, 1, 20}}};
    Gameplay_LevelManager& level = levelManager();
    const auto racer = [](const char* name, RaceStanding standing) -> Node& {
        Node& car = world().scene().addChild(name);
        auto& calc = car.add<Car_RaceCalc>();
        std::tie(calc.Laps, calc.CurrentWaypoint, calc.DistanceToCheckpoint) =
            std::tuple(standing.laps, standing.checkpoints, standing.metres);
        return car;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Node& first = racer("first", c.first);
        // The car that should lead is put last, so a ranking that leaves the list alone fails.
        level.Races_Cars_SpawnList = {racer("second", c.second), first};
        level.rankCars();
        EXPECT_EQ(level.Races_Cars_SpawnList.front().get(), &first);
    }
}

TEST_F(LegacyRaceRules, TheSharedDrawNeverRepeatsNorGivesNoughtAndStartsAgainOnceUsedUp) {
    Gameplay_LevelManager& level = levelManager();
    std::set<int> drawn;
    // The lower bound is never drawn and the upper one is excluded, so four draws from 0 to 5 must
    // use up exactly 1, 2, 3 and 4.
    for (int i = 0; i < 4; ++i) drawn.insert(level.RandmNumber(0, 5));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
    const int first = level.RandmNumber(0, 3), second = level.RandmNumber(0, 3);
    EXPECT_EQ((std::set<int>{first, second}), (std::set<int>{1, 2}))
        << "1 and 2 were taken by the longer range, so the shorter one starts again";

    // Forty draws from four numbers go through the pool many times over, and the bounds must hold
    // across the restarts as well.
    for (int i = 0; i < 40; ++i) {
        const int r = level.RandmNumber(0, 5);
        EXPECT_GE(r, 1);
        EXPECT_LT(r, 5);
    }
    // With nought left out, this range has no number to give; the draw must return 0 instead of
    // searching for ever.
    EXPECT_EQ(level.RandmNumber(0, 1), 0) << "a list of one has only its first item, and the draw ends";
    EXPECT_EQ(level.RandmNumber(0, 0), 0);
}

TEST_F(LegacyRaceRules, OnceTheSharedPoolIsUsedUpAListStillGivesEachOfItsItemsOnceBeforeAnyTwice) {
    Gameplay_LevelManager& level = levelManager();
    // Nineteen draws take 1 to 19, so the shorter range below begins with nothing free.
    for (int name = 0; name < 19; ++name) level.RandmNumber(0, 20);
    std::set<int> paints;
    // The ten draws must be 1 to 10, once each. Starting afresh at every draw, instead of once,
    // would let a paint come twice.
    for (int paint = 0; paint < 10; ++paint) paints.insert(level.RandmNumber(0, 11));
    EXPECT_EQ(paints.size(), 10u);
    EXPECT_EQ(paints.count(0), 0u);
}

TEST_F(LegacyRaceRules, OpponentsAreNamedWithoutTheFirstNameAndWithFourDigits) {
    Gameplay_LevelManager& level = levelManager();
    const std::regex form(
        "(Mmd|Mehdi|Shayan|Reza|Kaveh|Taha|Mahan|Parsa|Kian|Arash|Sina|Aria|Ilia|Parham|Matin|"
        "Sobhan|Artin|Danial|Arad)[1-9][0-9]{3}");
    std::set<std::string> firstNames;
    for (int i = 0; i < 19; ++i) {
        // The argument alternates between 0 and 1, yet the 19 names must all differ, so both kinds
        // draw on the same names. A kind of 2 gives an empty name.
        const std::string name = level.GenerateRandomName(i % 2);
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        // Cuts off the four digits, which run from 1000 to 9999, so that two equal first names
        // with different numbers still count as one.
        firstNames.insert(name.substr(0, name.size() - 4));
    }
    EXPECT_EQ(firstNames.size(), 19u) << "no first name twice until all have been given";
    EXPECT_EQ(level.GenerateRandomName(2), "");
}

TEST_F(LegacyRaceRules, TheBrakeStopsACarAndNeverBacksItAway) {
    Gameplay_LevelManager& level = levelManager();
    Node& car = world().scene().addChild("car");
    auto& body = car.add<Body>(Shape::box(Vec3(1)));
    // Nothing lies under the car, so its height is held to keep it from falling during the run.
    body.freeze({.y = true});
    body.setVelocity({0, 0, 12});
    bool done = false;
    level.run(level.ApplyBrakeToCar(car, 3, [&done](bool) { done = true; }));
    // The lowest speed of the whole run, starting from the 12 that the car was given. A look at
    // the end alone would miss a car that rolled back for a few frames and then stopped.
    float least = 12;
    for (int frame = 0; frame < 200; ++frame) {
        runFrames();
        least = std::min(least, body.velocity().z);
    }
    EXPECT_TRUE(done);
    EXPECT_GE(least, 0);
    EXPECT_NEAR(body.velocity().z, 0, 0.001f);
}

TEST_F(LegacyRaceRules, EveryRaceNamesACircuitThatExists) {
    // A template for fmt: the doubled braces come out as single ones, and the lone pair takes the
    // first level's circuit line. The other level and the class name valid circuits, so a failure
    // can come only from the line put in.
    constexpr std::string_view file = R"(
        [[chapter]]
        name = "a"
        map = "pictures/maps/city.svg"
        boss = {{ latinName = "B", car = "Homa", portrait = "pictures/bosses/kamran.svg", color = "#ffffff" }}
        [[chapter.level]]
        at = [0, 0]
        laps = 1
        cars = 2
        class = "A"
        coins = 1
        {}
        [[chapter.level]]
        at = [0, 0]
        laps = 1
        cars = 2
        class = "A"
        coins = 1
        circuit = "kalut"
        [[class]]
        laps = 1
        cars = 2
        class = "A"
        coins = 1
        circuit = "forest")";
    const auto read = [&](std::string_view circuit) {
        return LegacyLevels::read(Data::parse(fmt::format(file, circuit), "levels.toml"));
    };
    EXPECT_EQ(read(R"(circuit = "boulevard")").chapters[0].levels[0].circuit, "boulevard");
    EXPECT_THAT([&] { read(R"(circuit = "moon")"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("\"moon\" is not in circuits/list.toml")));
    // An empty line leaves the first level without the key, which must be refused just as an
    // unknown circuit is.
    EXPECT_THAT([&] { read(""); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("circuit")));
}

}  // namespace
}  // namespace qv::test
