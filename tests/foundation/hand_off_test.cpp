/*
 * Checks the records that one scene leaves in the saved keys for the next: races, prizes, parking
 * levels, test drives and requests to reopen a list. A record is written with its fields spread
 * over several keys, and a static read puts it together again. Names of some keys are joined from
 * other stored values, such as chapter and level, so a read has to find those first. The tests
 * cover whole round trips, the exact key names, and what absent or damaged keys give.
 */
#include "foundation/levels/hand_off.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "foundation/keys.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

struct HandOff : testing::Test, Sandbox {};

// Has to be a boss race for the round trip to cover the boss, since a read leaves those fields at
// their defaults for other levels.
const StoryRaceHandOff bossRace{.level = {1, 2},
                                .race = 0,
                                .laps = 3,
                                .opponents = 4,
                                .carClass = CarsClassType::C,
                                .riwardType = SLevelRiwardType::Box,
                                .riwardValue = "BoxItem.2",
                                .upgradePercent = 40,
                                .tireUse = 2,
                                .isBoss = true,
                                .boss = {"شاهین", "Shahin", "Palang", {0.5f, 0.25f, 1, 1}}};
const RacingLevelHandOff racingLevel{"Race4", 2, 5, CarsClassType::B, 30, 1};
const RacingPrize prize{1234.5f, 2, 3};
const ParkingLevelHandOff parkingLevel{{"Park7", 2, {20.5f, 900}, {31, 600}, {45.25f, 300}}, 6};
// The level and the chapter's last level are both 5, which makes this a boss level.
const LegacyStoryHandOff legacyBossRace{1, 5, {7000, 3, 2, 95, 2}, 5, "Palang", "Taraneh", {0.9f, 0.2f, 0.1f, 1}};
const LegacyRacingHandOff legacyRacing{2, {2500, 2, 5, std::nullopt, 1}};
const LegacyParkingHandOff legacyParking{4, {{900, 18}, {600, 30}, {300, 56}}, 3};

TEST_F(HandOff, EveryRecordReadsBackAsItWasWritten) {
    const auto roundTrip = [](const auto& record) {
        record.write();
        // The record arrives as a const reference, which must be stripped from its type before the
        // static read can be named. For a test drive, read gives an optional, which compares equal
        // only if it holds the same value.
        EXPECT_EQ(std::remove_cvref_t<decltype(record)>::read(), record);
    };
    roundTrip(bossRace);
    roundTrip(racingLevel);
    roundTrip(prize);
    roundTrip(parkingLevel);
    roundTrip(legacyRacing);
    roundTrip(legacyParking);
    // Chapter and level are handed over by choose, a step apart from write, so it comes first.
    LegacyStoryHandOff::choose(legacyBossRace.chapter, legacyBossRace.level);
    roundTrip(legacyBossRace);
    roundTrip(TestDrive{"Yuz"});
    EXPECT_EQ(TestDrive::read(), TestDrive{"Yuz"});
    EXPECT_EQ(handedOverMode(), GameMode::FreeDrive);
    TestDrive::end();
    EXPECT_EQ(TestDrive::read(), std::nullopt);
    EXPECT_EQ(handedOverMode(), GameMode::FreeDrive) << "the mode stays for the next drive";
}

// All three records are written beforehand, so a reader that looked at another mode's keys would
// find values there and be caught by the list of reads.
TEST_F(HandOff, TheSceneLearnsWhichLevelFromItsOwnKeysAlone) {
    bossRace.write();
    racingLevel.write();
    parkingLevel.write();
    std::vector<std::string> reads;
    savedKeys.watchReads([&reads](const std::string& read) { reads.push_back(read); });
    const struct {
        const char* record;
        std::function<bool()> readsTheWrittenLevel;
        // The order counts as well: the story's second key ends in the chapter, 1, so the chapter
        // has to be read before the level.
        std::vector<std::string> keys;
    } cases[] = {
        {"story",
         [] { return StoryRaceHandOff::readLevel() == bossRace.level; },
         {"StoryRace_ChapterID", "StoryRace_LevelID1"}},
        {"racing", [] { return RacingLevelHandOff::readRaceId() == racingLevel.RaceID; }, {"RaceingLevel_RaceID"}},
        {"parking",
         [] { return ParkingLevelHandOff::readStageName() == parkingLevel.level.StageName; },
         {"ParkingLevel_ID"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        reads.clear();
        EXPECT_TRUE(c.readsTheWrittenLevel());
        EXPECT_EQ(reads, c.keys);
    }
    // The watcher refers to the local list of reads, so it must be removed before that list goes
    // out of scope.
    savedKeys.watchReads({});
}

TEST_F(HandOff, KeysAreJoinedFromTheLevelAsTheyWereAlways) {
    bossRace.write();
    // Numbers are appended as bare digits. Chapter 1 and level 2 give the ending 12 for what
    // belongs to the level, and race 0 makes it 120 for what belongs to the race.
    const std::pair<const char*, PrefValue> story[] = {
        {"StoryRace_ChapterID", 1},          {"StoryRace_LevelID1", 2},
        {"StoryRace_RaceID12", 0},           {"StoryRace_RaceLaps120", 3},
        {"StoryRace_RaceAI120", 4},          {"StoryRace_RaceClass120", 2},
        {"StoryRace_RaceDifficulty120", 40}, {"StoryRace_RaceRiwardValue120", "BoxItem.2"},
        {"StoryRace_LevelIsBoss12", 1},      {"StoryRace_LevelBossNameEn12", "Shahin"},
    };
    for (const auto& [key, value] : story) EXPECT_THAT(savedKeys.findRaw(key), testing::Pointee(value)) << key;

    prize.write();
    EXPECT_THAT(savedKeys.findRaw("RaceingLevel_FinalRiwardValue"), testing::Pointee(PrefValue(1234.5f)))
        << "the prize is kept as a float";
    legacyParking.write();
    // Cups are numbered from 0, so number 2 is {300, 56} with its time of 56, and number 0 pays
    // 900.
    EXPECT_THAT(savedKeys.findRaw("Parking_Time2"), testing::Pointee(PrefValue(56)));
    EXPECT_THAT(savedKeys.findRaw("Parking_Riward0"), testing::Pointee(PrefValue(900)));
}

TEST_F(HandOff, AWinClimbsTheStepOfTheLadderThatItsPrizeNames) {
    // The prize names level 2 and step 3, whose digits end the key, 23. The 2 stored there is the
    // mark for reached, not the level.
    prize.reach();
    EXPECT_THAT(savedKeys.findRaw("RaceLevelRiward23"), testing::Pointee(PrefValue(2)));
    EXPECT_TRUE(RacingPrize::isReached(2, 3));
    EXPECT_FALSE(RacingPrize::isReached(2, 2)) << "the steps below are climbed by wins of their own";
    EXPECT_FALSE(RacingPrize::isReached(3, 3));
    savedKeys.setRaw("RaceLevelRiward22", 1);
    EXPECT_FALSE(RacingPrize::isReached(2, 2)) << "a step is reached only by 2";
}

// The sandbox starts without these keys, so each read falls back on defaults, and none of that may
// be logged as an error.
TEST_F(HandOff, MissingKeysReadAsNothingAskedFor) {
    EXPECT_EQ(StoryRaceHandOff::read(), StoryRaceHandOff{});
    EXPECT_EQ(RacingLevelHandOff::read(), RacingLevelHandOff{});
    EXPECT_EQ(RacingPrize::read(), RacingPrize{});
    EXPECT_EQ(ParkingLevelHandOff::read(), ParkingLevelHandOff{});
    EXPECT_EQ(TestDrive::read(), std::nullopt);
    EXPECT_EQ(handedOverMode(), GameMode::Story);
    EXPECT_EQ(LegacyRacingHandOff::read(), LegacyRacingHandOff{});
    const LegacyParkingHandOff parking = LegacyParkingHandOff::read();
    EXPECT_EQ(parking.cupsByRank, std::vector<LegacyParkingHandOff::Cup>(3)) << "the drive reads three cups";
    const LegacyStoryHandOff story = LegacyStoryHandOff::read();
    EXPECT_EQ(story.race.seconds, std::nullopt) << "no race against the clock";
    // Both numbers fall back to 0 and so count as equal. The boss's colour is then looked for, but
    // absence, unlike damage, is not reported.
    EXPECT_TRUE(story.isBossLevel()) << "level 0 of a chapter whose last level is unknown";
    EXPECT_TRUE(log.errors.empty()) << "an absent colour is no fault";
}

TEST_F(HandOff, DamagedKeysReadAsTheirDefaultAndOnlyABossReadsItsColour) {
    // The story keys end in zeros because chapter, level and race are absent and read as 0. The
    // values have the wrong type or lie out of range. The last key belongs to the chapter that
    // INT_MAX is cut down to, so a needless read of its colour would show up in the log.
    const std::pair<std::string, PrefValue> damage[] = {
        {"StoryRace_RaceLaps000", "three"},
        {"StoryRace_LevelIsBoss00", 2},
        {"StoryRace_LevelBossCarColor00", "not a colour"},
        {"RaceingLevel_FinalRiwardValue", std::numeric_limits<float>::quiet_NaN()},
        {"RaceLevelRiward_Level", 1.5f},
        {"ParkingLevel_GoldTime", "20"},
        {"Current_Chapter", INT_MAX},
        {"FianlLevelID", -1},
        {"Boss_CarColor" + std::to_string(INT_MAX - 1), "not a colour"},
    };
    for (const auto& [key, value] : damage) savedKeys.setRaw(key, value);

    const StoryRaceHandOff story = StoryRaceHandOff::read();
    EXPECT_EQ(story.laps, 0);
    EXPECT_FALSE(story.isBoss) << "a boss is stored as 1";
    EXPECT_EQ(story.boss, StoryRaceHandOff::Boss{});
    EXPECT_EQ(RacingPrize::read(), RacingPrize{});
    EXPECT_EQ(ParkingLevelHandOff::read().level.Gold._Time, 0);
    const LegacyStoryHandOff legacy = LegacyStoryHandOff::read();
    EXPECT_EQ(legacy.chapter, INT_MAX - 1) << "so that its number does not overflow";
    EXPECT_EQ(legacy.bossColor, Color(0));
    EXPECT_TRUE(log.errors.empty()) << "no colour was read";

    // Now that the level counts as a boss, the damaged colour planted above is read for the first
    // time.
    savedKeys.setRaw("StoryRace_LevelIsBoss00", 1);
    EXPECT_EQ(StoryRaceHandOff::read().boss.color, Color(0));
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u) << "a boss's damaged colour is reported";
}

TEST_F(HandOff, AnUntimedRaceLeavesTheLimitOfAnEarlierTimedOneOfTheSameLevel) {
    LegacyRacingHandOff timed = legacyRacing;
    timed.race.seconds = 170;
    timed.write();
    // This record has no limit, and writing it leaves the limit's key alone, so the 170 stored
    // just before is read back.
    legacyRacing.write();
    EXPECT_EQ(LegacyRacingHandOff::read().race.seconds, 170);
    LegacyRacingHandOff zero = legacyRacing;
    zero.raceClassIndex = 0;
    zero.race.seconds = 0;
    zero.write();
    EXPECT_EQ(LegacyRacingHandOff::read().race.seconds, std::nullopt) << "a limit of 0 is no limit";
}

// Taking a list answers the request and clears it, so a second take finds nothing. The mode's own
// key is left in place, as the 3 at the end shows.
TEST_F(HandOff, AListToReopenIsTakenOnceAndKeepsItsMode) {
    EXPECT_EQ(ListToReopen::takeRaceList(), std::nullopt);
    EXPECT_FALSE(ListToReopen::takeParkingList());
    ListToReopen::askRaceList(GameMode::Racing);
    ListToReopen::askParkingList();
    EXPECT_THAT(savedKeys.findRaw("IsSelectStoryLevelMode"), testing::Pointee(PrefValue(1)));
    EXPECT_EQ(ListToReopen::takeRaceList(), GameMode::Racing);
    EXPECT_EQ(ListToReopen::takeRaceList(), std::nullopt);
    EXPECT_TRUE(ListToReopen::takeParkingList());
    EXPECT_FALSE(ListToReopen::takeParkingList());
    EXPECT_THAT(savedKeys.findRaw("IsSelectStoryLevelModeID"), testing::Pointee(PrefValue(3)));

    // The mode is still stored from above, so it is the 2 alone that makes the request invalid.
    savedKeys.setRaw("IsSelectStoryLevelMode", 2);
    EXPECT_EQ(ListToReopen::takeRaceList(), std::nullopt) << "a request is stored as 1";
}

}  // namespace
}  // namespace qv::test
