// Proves that the prices and rewards make a game. docs/balance.md tells how to run all of it, and holds the outcome.
#include <gtest/gtest.h>

#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/race_track.h"
#include "foundation/culture.h"
#include "foundation/wallet/enc_val.h"
#include "garage/levels/menu_levels_m.h"
#include "play/playtest.h"
#include "support/owned_car.h"
#include "vehicle/opponent_driver.h"

namespace qv::test {
namespace {

// Each is handed as skill to the OpponentDriver that steers the player's car in drive(), so the
// player differs from the rivals by this number and by the car.
constexpr float autopilot = 1, ordinaryDriver = 0.7f, newcomer = 0.3f;

/// One level of one stat.
constexpr int upgradePrice = 3000, upgradePercent = 4;

struct Ride {
    std::string Car_ID;
    int upgrades = 0;  ///< Levels, on each of the four stats.
};

/// What a player who drives nothing but the story buys, and before which level.
const struct Purchase {
    StoryLevelId before;
    Ride ride;
} career[] = {
    {{0, 0}, {"Gonjeshk"}},  {{0, 3}, {"Gonjeshk", 1}}, {{0, 5}, {"Parastu"}},   {{1, 1}, {"Parastu", 2}},
    {{1, 4}, {"Shahin"}},    {{1, 5}, {"Shahin", 2}},   {{2, 0}, {"Shahin", 4}}, {{2, 2}, {"Tondar"}},
    {{2, 3}, {"Tondar", 4}}, {{2, 5}, {"Yuz", 4}},
};

/// For each racing level, the story level by which the player has a car for it.
constexpr StoryLevelId racingLevelAt[] = {{0, 0}, {0, 3}, {0, 5}, {1, 2}, {1, 5}, {2, 1}, {2, 3}, {2, 5}};

// Finds the latest purchase made at or before a level. For {1, 2} the search from the back passes
// every row down to {1, 4} and stops at {1, 1}: a Parastu with 2 upgrades. The rows must stay in
// story order for this, and the one for {0, 0} must stay too, since it guarantees a match.
const Ride& rideAt(StoryLevelId id) {
    const auto isMade = [&](const Purchase& p) {
        return std::pair(p.before.chapter, p.before.level) <= std::pair(id.chapter, id.level);
    };
    return std::find_if(std::rbegin(career), std::rend(career), isMade)->ride;
}

struct Outcome {
    bool won = false;
    float seconds = 0;
    float lead = 0;  ///< About how many seconds the player is ahead of the best opponent.
};

using Start = std::function<void(MenuLevels_M&)>;

// Gives back the menu steps instead of taking them, because drive() must have a running menu first
// and driveThrice() repeats them in three games. The captures are copies and outlive the
// arguments.
Start storyRace(StoryLevelId id, int race) {
    return [=](MenuLevels_M& levels) {
        levels.Select_LevelMode(GameMode::Story);
        levels.ChaptersLevelStartRaceBtn(id, race);
    };
}

Start racingLevel(std::string RaceID) {
    return [=](MenuLevels_M& levels) {
        levels.Select_LevelMode(GameMode::Racing);
        levels.RacingLevels_Select(RaceID);
        levels.RacingLevelStartRaceBtn();
    };
}

// Stores percent, not levels: 2 upgrades are written as 8 on each stat. drive() calls this before
// the game starts, so the menu already finds the car owned.
void own(const Ride& ride) {
    const CarCopy copy = ownCar(ride.Car_ID);
    for (const CardsUpgradeType stat : allUpgradeTypes)
        prefs().set(keys::carUpgradeDarsad(copy, stat), ride.upgrades * upgradePercent);
}

Outcome drive(const Start& start, const Ride& ride, float skill, std::uint64_t seed) {
    play::Playtest game({.seed = seed});
    own(ride);
    game.start();
    game.settle();
    start(*world().find<MenuGame_M>()->LevelsM_Script);
    game.settle();

    GPlayLevel_Manager& level = *world().find<GPlayLevel_Manager>();
    auto& player =
        level.GPlay_Script->PlayerCar->add<OpponentDriver>(level._CurrentRaceSetup->WaypointsContainer, skill);
    EXPECT_TRUE(game.runUntil([&] { return level._IsRaceFinished; }));
    const bool won = level.CheckIfPlayerWon();
    // The list is read as being in race order: after a win the best rival is entry 1, otherwise it
    // leads the list as entry 0.
    const float rival = level.ListOf_AllRacerCars[won ? 1 : 0]->node().get<OpponentDriver>()->progress();
    // Turns the gap in progress into time at the player's own average pace. With progress 1000
    // against 950 after 100 seconds the lead is 50 / 1000 * 100 = 5 seconds; it is negative when
    // the player is behind.
    return {won, level._RaceTimer, (player.progress() - rival) / player.progress() * level._RaceTimer};
}

/// Much depends on the place on the grid, which is drawn at random. The worst outcome comes first.
std::array<Outcome, 3> driveThrice(const Start& start, const Ride& ride, float skill) {
    std::array outcomes{drive(start, ride, skill, 1), drive(start, ride, skill, 2), drive(start, ride, skill, 3)};
    // Sorting by lead also puts the middle outcome at index 1, which tabulate() prints.
    std::ranges::sort(outcomes, {}, &Outcome::lead);
    return outcomes;
}

int wins(const std::array<Outcome, 3>& outcomes) {
    return int(std::ranges::count_if(outcomes, &Outcome::won));
}

TEST(Balance, TheStoryPaysForTheCarsThatItNeeds) {
    play::Playtest game;
    game.start();
    game.settle();
    float coins = EncVal::firstRunGrant;
    Ride owned;
    for (const StoryChapters_Input& chapter : levelCatalogue().chapters) {
        for (StoryLevelId id{chapter.ChapterID, 0}; const auto& level : chapter.ListOf_ChapterLevels) {
            const Ride& ride = rideAt(id);
            // Upgrades belong to a car, so a newly bought one starts at level 0 and is charged
            // below for all of its levels.
            if (ride.Car_ID != owned.Car_ID) {
                coins -= world().find<MenuGame_M>()->FindCarDB_WithName(ride.Car_ID)->CarPrice;
                owned = {ride.Car_ID};
            }
            // Only the added levels are paid for, on all four stats: going from 2 to 4 upgrades
            // costs 2 * 4 * 3000 = 24000.
            coins -= (ride.upgrades - owned.upgrades) * std::ssize(allUpgradeTypes) * upgradePrice;
            owned = ride;
            EXPECT_GE(coins, 0) << "before level " << id.chapter + 1 << "-" << id.level + 1;
            fmt::print("| {}-{} | {} +{}% | {} |\n", id.chapter + 1, id.level + 1, ride.Car_ID,
                       ride.upgrades * upgradePercent, groupedText(coins));
            // A level's coins come in after its check, so they can pay only for what is bought
            // before a later level. Other kinds of reward don't count.
            for (const LevelRace_Input& race : level.ListOf_LevelRaces)
                if (race.RaceRiwardType == SLevelRiwardType::Coin) coins += std::stof(race.RaceRiwardValue);
            ++id.level;
        }
    }
}

TEST(Balance, ANewcomerWinsTheFirstRacesWithAnyFirstCar) {
    EXPECT_GE(wins(driveThrice(storyRace({0, 0}, 0), {"Gonjeshk"}, newcomer)), 2);
    EXPECT_GE(wins(driveThrice(storyRace({0, 0}, 1), {"Dorna"}, newcomer)), 2);
    EXPECT_GE(wins(driveThrice(racingLevel("Race1"), {"Shotor"}, newcomer)), 2);
}

TEST(Balance, TheLastChapterNeedsABetterCar) {
    EXPECT_FALSE(drive(storyRace({2, 0}, 0), {"Gonjeshk"}, autopilot, 1).won);
    EXPECT_FALSE(drive(storyRace({2, 5}, 0), {"Gonjeshk"}, autopilot, 1).won);
}

TEST(Balance, EveryBossCanBeBeaten) {
    for (int chapter = 0; chapter < std::ssize(levelCatalogue().chapters); ++chapter)
        EXPECT_GE(wins(driveThrice(storyRace({chapter, 5}, 2), rideAt({chapter, 5}), autopilot)), 1) << chapter;
}

/// Prints a race's row of the table.
void tabulate(const std::string& name, const Start& start, const Ride& ride, CarsClassType rivals, int difficulty) {
    // A row takes six whole races: three at full skill, of which one must be won, and three as an
    // ordinary driver, whose wins are printed but not required.
    const auto best = driveThrice(start, ride, autopilot);
    EXPECT_GE(wins(best), 1) << name;
    fmt::print("| {} | {:c} +{}% | {} +{}% | {} | {:.0f} | {:+.0f} | {} |\n", name, 'A' + static_cast<int>(rivals),
               difficulty * percentPerDifficulty, ride.Car_ID, ride.upgrades * upgradePercent, wins(best),
               best[1].seconds, best[1].lead, wins(driveThrice(start, ride, ordinaryDriver)));
}

class WholeStory : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Balance, WholeStory, testing::Range(0, 3));

// GoogleTest skips a DISABLED_ test unless it is told to run those too. The loop over levels ends
// when storyLevel() returns null.
TEST_P(WholeStory, DISABLED_EveryRaceOfTheChapterIsWon) {
    for (StoryLevelId id{GetParam(), 0}; const auto* level = levelCatalogue().storyLevel(id.chapter, id.level);
         ++id.level)
        for (int index = 0; const LevelRace_Input& race : level->ListOf_LevelRaces) {
            tabulate(fmt::format("{}-{}-{}", id.chapter + 1, id.level + 1, index + 1), storyRace(id, index), rideAt(id),
                     race.RaceClass, race.LevelDifficulty);
            ++index;
        }
}

TEST(Balance, DISABLED_EveryRacingLevelIsWon) {
    // The loop below walks both lists in step, so a shorter table would be read past its end;
    // ASSERT leaves the test before that.
    ASSERT_EQ(levelCatalogue().racingLevels.size(), std::size(racingLevelAt));
    for (const StoryLevelId* at = racingLevelAt; const CustomRace_Input& level : levelCatalogue().racingLevels)
        tabulate(level.RaceID, racingLevel(level.RaceID), rideAt(*at++), level.RaceClass, level.RaceDifficulty);
}

}  // namespace
}  // namespace qv::test
