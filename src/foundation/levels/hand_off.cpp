/*
 * Copies the record of each kind of drive into the saved preferences, one key per value, and
 * builds it again from the same keys. Many keys are formed from numbers stored under other keys: a
 * story race is reached through its chapter, then that chapter's level, then that level's race, so
 * readers have to fetch the outer numbers first. The preferences are the only state the writers
 * and readers share. Test drives and requests to reopen a list hang on a flag that is removed to
 * end them, while their other keys stay. The older generation's records use their own keys, some
 * of which count chapters from 1.
 */
#include "foundation/levels/hand_off.h"

#include "foundation/keys.h"

namespace qv {
namespace {

namespace lk = keys::legacy;

// Zero counts as no limit, just like an empty value, and in both cases the key is left as it was.
// After a call with 90, a call with 0 or none still leaves 90 stored.
void writeTimeLimit(const PrefKey<int>& key, const std::optional<int>& seconds) {
    if (seconds && *seconds != 0) prefs().set(key, *seconds);
}

}  // namespace

void handOverMode(GameMode mode) {
    prefs().set(keys::gameMode, mode);
}

GameMode handedOverMode() {
    return prefs().get(keys::gameMode);
}

// The mode stored is plain free drive, so the mode alone can't tell a test drive from one. The
// flag that isOn() looks at makes the difference.
void TestDrive::write() const {
    handOverMode(GameMode::FreeDrive);
    prefs().set(keys::isTestDrive, Flag::Yes);
    prefs().set(keys::testDriveCar, Car_ID);
}

// The flag is checked before the car, because end() leaves the car's key behind and an old car
// must not pass for a new test drive.
std::optional<TestDrive> TestDrive::read() {
    if (!isOn()) return std::nullopt;
    return TestDrive{prefs().get(keys::testDriveCar)};
}

bool TestDrive::isOn() {
    return prefs().get(keys::isTestDrive) == Flag::Yes;
}

// Removing the flag is enough to make read() give none. The car and the free-drive mode stay
// stored.
void TestDrive::end() {
    prefs().remove(keys::isTestDrive);
}

// Both lookups use at(), so a level or race number outside the lists throws std::out_of_range. The
// chapter number inside `level` is only copied, not compared with `chapter`, so the caller must
// pass a matching pair.
StoryRaceHandOff StoryRaceHandOff::of(const StoryChapters_Input& chapter, StoryLevelId level, int race) {
    const ChapterLevel_Input& stage = chapter.ListOf_ChapterLevels.at(level.level);
    const LevelRace_Input& run = stage.ListOf_LevelRaces.at(race);
    // Tire use and the boss flag come from the level, the rest of the terms from the race. A
    // difficulty of 3 becomes an upgrade of 3 * 10 = 30 percent.
    return {.level = level,
            .race = race,
            .laps = run.RaceLaps,
            .opponents = run.RaceAICount,
            .carClass = run.RaceClass,
            .riwardType = run.RaceRiwardType,
            .riwardValue = run.RaceRiwardValue,
            .upgradePercent = run.LevelDifficulty * percentPerDifficulty,
            .tireUse = stage.LevelTireUse,
            .isBoss = stage.IsBoss,
            .boss = {chapter.ChapterBossNameFa, chapter.ChapterBossName, chapter.BossCarID, chapter.BossCarColor}};
}

// Stores the path to the race along with its terms. For chapter 1, level 2, race 0, the chapter
// key holds 1, the level key of chapter 1 holds 2, and the race key of that level holds 0. Leave
// one of these out and read() would follow an older number to other terms.
void StoryRaceHandOff::write() const {
    prefs().set(keys::storyChapter, level.chapter);
    prefs().set(keys::storyLevel(level.chapter), level.level);
    prefs().set(keys::storyRace(level), race);
    prefs().set(keys::storyLaps(level, race), laps);
    prefs().set(keys::storyOpponents(level, race), opponents);
    prefs().set(keys::storyClass(level, race), carClass);
    prefs().set(keys::storyRiwardType(level, race), riwardType);
    prefs().set(keys::storyRiwardValue(level, race), riwardValue);
    prefs().set(keys::storyDifficulty(level, race), upgradePercent);
    // From here on the keys are named by the level alone, so all races of a level share them and
    // the latest write holds for each.
    prefs().set(keys::storyTireUse(level), tireUse);
    SetBool(keys::storyIsBoss(level), isBoss);
    prefs().set(keys::storyBossNameFa(level), boss.nameFa);
    prefs().set(keys::storyBossNameEn(level), boss.nameEn);
    prefs().set(keys::storyBossCar(level), boss.Car_ID);
    SetColor(keys::storyBossColor(level), boss.color);
}

StoryLevelId StoryRaceHandOff::readLevel() {
    // The chapter's key names the level's.
    const int chapter = prefs().get(keys::storyChapter);
    return {chapter, prefs().get(keys::storyLevel(chapter))};
}

// Follows the path that write() stored. For a level that isn't the boss's, the boss keeps its
// default values, so the result can differ from the record that was written.
StoryRaceHandOff StoryRaceHandOff::read() {
    StoryRaceHandOff handOff{.level = readLevel()};
    const StoryLevelId id = handOff.level;
    // The race goes into the record and a local at once, since the keys below can't be formed
    // without it.
    const int race = handOff.race = prefs().get(keys::storyRace(id));
    handOff.laps = prefs().get(keys::storyLaps(id, race));
    handOff.opponents = prefs().get(keys::storyOpponents(id, race));
    handOff.carClass = prefs().get(keys::storyClass(id, race));
    handOff.riwardType = prefs().get(keys::storyRiwardType(id, race));
    handOff.riwardValue = prefs().get(keys::storyRiwardValue(id, race));
    handOff.upgradePercent = prefs().get(keys::storyDifficulty(id, race));
    handOff.tireUse = prefs().get(keys::storyTireUse(id));
    handOff.isBoss = GetBool(keys::storyIsBoss(id));
    // A damaged colour is logged as it is read, so only a boss's is.
    if (handOff.isBoss)
        handOff.boss = {prefs().get(keys::storyBossNameFa(id)), prefs().get(keys::storyBossNameEn(id)),
                        prefs().get(keys::storyBossCar(id)), GetColor(keys::storyBossColor(id))};
    return handOff;
}

// These keys carry no level number, so one racing level is held at a time and each write replaces
// the one before.
void RacingLevelHandOff::write() const {
    prefs().set(keys::racingLevel, RaceID);
    prefs().set(keys::racingLaps, laps);
    prefs().set(keys::racingOpponents, opponents);
    prefs().set(keys::racingClass, carClass);
    prefs().set(keys::racingDifficulty, upgradePercent);
    prefs().set(keys::racingTireUse, tireUse);
}

RacingLevelHandOff RacingLevelHandOff::read() {
    return {.RaceID = readRaceId(),
            .laps = prefs().get(keys::racingLaps),
            .opponents = prefs().get(keys::racingOpponents),
            .carClass = prefs().get(keys::racingClass),
            .upgradePercent = prefs().get(keys::racingDifficulty),
            .tireUse = prefs().get(keys::racingTireUse)};
}

std::string RacingLevelHandOff::readRaceId() {
    return prefs().get(keys::racingLevel);
}

void RacingPrize::write() const {
    prefs().set(keys::racingCoins, coins);
    prefs().set(keys::nextLadderRiward, ladderRiward);
    prefs().set(keys::nextLadderStep, ladderStep);
}

// The values fill the members by position: coins, reward, step. The last two are both whole
// numbers, so swapping them would still compile.
RacingPrize RacingPrize::read() {
    return {prefs().get(keys::racingCoins), prefs().get(keys::nextLadderRiward), prefs().get(keys::nextLadderStep)};
}

// Each pair of reward and step has a key of its own, so reaching the same step twice changes
// nothing. Reaching step 4 of reward 2 marks that step alone, not steps 0 to 3.
void RacingPrize::reach() const {
    prefs().set(keys::ladderStepReached(ladderRiward, ladderStep), Flag::Yes);
}

bool RacingPrize::isReached(int ladderRiward, int step) {
    return prefs().get(keys::ladderStepReached(ladderRiward, step)) == Flag::Yes;
}

void ParkingLevelHandOff::write() const {
    prefs().set(keys::parkingLevel, level.StageName);
    prefs().set(keys::parkingLevelIndex, index);
    prefs().set(keys::parkingCollisions, level.Collisions);
    prefs().set(keys::parkingGoldTime, level.Gold._Time);
    prefs().set(keys::parkingSilverTime, level.Silver._Time);
    prefs().set(keys::parkingBronzeTime, level.Bronze._Time);
    prefs().set(keys::parkingGoldCoins, level.Gold._Riward);
    prefs().set(keys::parkingSilverCoins, level.Silver._Riward);
    prefs().set(keys::parkingBronzeCoins, level.Bronze._Riward);
}

// Each cup is filled by position, time first and then coins, as ParkingRewardTier declares them.
// The writer stores all times before all coins, but the keys are separate, so that order doesn't
// matter.
ParkingLevelHandOff ParkingLevelHandOff::read() {
    return {.level = {.StageName = readStageName(),
                      .Collisions = prefs().get(keys::parkingCollisions),
                      .Gold = {prefs().get(keys::parkingGoldTime), prefs().get(keys::parkingGoldCoins)},
                      .Silver = {prefs().get(keys::parkingSilverTime), prefs().get(keys::parkingSilverCoins)},
                      .Bronze = {prefs().get(keys::parkingBronzeTime), prefs().get(keys::parkingBronzeCoins)}},
            .index = prefs().get(keys::parkingLevelIndex)};
}

std::string ParkingLevelHandOff::readStageName() {
    return prefs().get(keys::parkingLevel);
}

void ListToReopen::askRaceList(GameMode mode) {
    SetBool(keys::reopenRaceList, true);
    prefs().set(keys::raceListToReopen, mode);
}

void ListToReopen::askParkingList() {
    SetBool(keys::reopenParkingList, true);
}

// The flag alone decides whether there is a request, since the mode's key outlives it. The flag is
// removed on the way out, so a second call without a new request gives none.
std::optional<GameMode> ListToReopen::takeRaceList() {
    if (!GetBool(keys::reopenRaceList)) return std::nullopt;
    prefs().remove(keys::reopenRaceList);
    return prefs().get(keys::raceListToReopen);
}

bool ListToReopen::takeParkingList() {
    if (!GetBool(keys::reopenParkingList)) return false;
    prefs().remove(keys::reopenParkingList);
    return true;
}

// The key counts chapters from 1 while callers count from 0: a choice in chapter 0 is stored under
// number 1. chosen() makes the same shift, and the two must stay in step.
void LegacyStoryHandOff::choose(int chapter, int level) {
    prefs().set(lk::chosenStoryLevel(chapter + 1), level);
}

int LegacyStoryHandOff::chosen(int chapter) {
    return prefs().get(lk::chosenStoryLevel(chapter + 1));
}

// Two ways of counting meet here. For chapter 2 the race's terms go under number 3, while the
// current chapter and the boss's keys use 2. The level is not stored, so choose() must have been
// called with the same level, or read() looks up the terms of another one.
void LegacyStoryHandOff::write() const {
    const int C = chapter + 1;
    prefs().set(lk::storyRiwards(C, level), race.coins);
    prefs().set(lk::storyLaps(C, level), race.laps);
    prefs().set(lk::storyCarCount(C, level), race.cars);
    writeTimeLimit(lk::storyTimeLimit(C, level), race.seconds);
    prefs().set(lk::storyRaceClass(C, level), race.raceClass);
    prefs().set(lk::finalStoryLevel, finalLevel);
    prefs().set(lk::currentChapter, chapter);
    prefs().set(lk::chapterBossCar(chapter), bossCar);
    prefs().set(lk::chapterBossName(chapter), bossName);
    SetColor(lk::chapterBossColor(chapter), bossColor);
}

LegacyStoryHandOff LegacyStoryHandOff::read() {
    // No chapter has the last number, which must not overflow as it is counted from 1.
    const int chapter = std::min(prefs().get(lk::currentChapter), std::numeric_limits<int>::max() - 1);
    // chosen() adds its own 1, so it is given `chapter` and not `C`. The level has to be known
    // before the keys of the race's terms can be formed.
    const int C = chapter + 1, level = chosen(chapter);
    LegacyStoryHandOff handOff{.chapter = chapter,
                               .level = level,
                               .race = {.coins = prefs().get(lk::storyRiwards(C, level)),
                                        .laps = prefs().get(lk::storyLaps(C, level)),
                                        .cars = prefs().get(lk::storyCarCount(C, level)),
                                        .seconds = prefs().find(lk::storyTimeLimit(C, level)),
                                        .raceClass = prefs().get(lk::storyRaceClass(C, level))},
                               .finalLevel = prefs().get(lk::finalStoryLevel),
                               .bossCar = prefs().get(lk::chapterBossCar(chapter)),
                               .bossName = prefs().get(lk::chapterBossName(chapter))};
    // A damaged colour is logged as it is read, so only the boss's level reads it.
    if (handOff.isBossLevel()) handOff.bossColor = GetColor(lk::chapterBossColor(chapter));
    return handOff;
}

// The class index is stored and also names the other keys, so each racing class keeps its own
// terms. It is separate from the race's own raceClass, which is stored as one of those terms.
void LegacyRacingHandOff::write() const {
    const int a = raceClassIndex;
    prefs().set(lk::racingClass, a);
    prefs().set(lk::racingRiwards(a), race.coins);
    prefs().set(lk::racingLaps(a), race.laps);
    prefs().set(lk::racingCarCount(a), race.cars);
    writeTimeLimit(lk::racingTimeLimit(a), race.seconds);
    prefs().set(lk::racingRaceClass(a), race.raceClass);
}

// The index is read first because every other key here is formed from it. The time limit goes
// through find, not get, so that it can stay empty.
LegacyRacingHandOff LegacyRacingHandOff::read() {
    const int a = prefs().get(lk::racingClass);
    return {.raceClassIndex = a,
            .race = {.coins = prefs().get(lk::racingRiwards(a)),
                     .laps = prefs().get(lk::racingLaps(a)),
                     .cars = prefs().get(lk::racingCarCount(a)),
                     .seconds = prefs().find(lk::racingTimeLimit(a)),
                     .raceClass = prefs().get(lk::racingRaceClass(a))}};
}

void LegacyParkingHandOff::chooseLevel(int level) {
    prefs().set(lk::currentParkingLevel, level);
}

int LegacyParkingHandOff::readLevel() {
    return prefs().get(lk::currentParkingLevel);
}

// `cupsByRank` should hold as many entries as `cups`. Only the entries present are written, so a
// shorter list would leave the missing ranks with whatever an earlier write stored, and read()
// would return that.
void LegacyParkingHandOff::write() const {
    chooseLevel(level);
    for (int rank = 0; const Cup& cup : cupsByRank) {
        prefs().set(lk::parkingCupCoins(rank), cup.coins);
        // The rank rises only here, after the coins' key has used it, so both values of a cup
        // share one rank: 0 for gold, 1 for silver, 2 for bronze.
        prefs().set(lk::parkingCupSeconds(rank++), cup.seconds);
    }
    prefs().set(lk::parkingMostCollisions, mostCollisions);
}

// Always gives three cups in rank order, however many were written.
LegacyParkingHandOff LegacyParkingHandOff::read() {
    LegacyParkingHandOff handOff{.level = readLevel(), .mostCollisions = prefs().get(lk::parkingMostCollisions)};
    for (int rank = 0; rank < cups; ++rank)
        handOff.cupsByRank.push_back(
            {prefs().get(lk::parkingCupCoins(rank)), prefs().get(lk::parkingCupSeconds(rank))});
    return handOff;
}

}  // namespace qv
