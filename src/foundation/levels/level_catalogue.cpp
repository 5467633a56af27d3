/*
 * Turns the story, racing and parking files into one catalogue and checks the values as it goes.
 * The first call of levelCatalogue() loads the files and passes them to LevelCatalogue::read,
 * which hands each entry to a small reader for its kind; those readers share the checks for cars,
 * circuits, classes and rewards. Stories and their levels are known by their position in the file,
 * racing and parking levels by their id. The lookups return pointers into the catalogue's own
 * lists, and reading uses two of them to find repeated ids.
 */
#include "foundation/levels/level_catalogue.h"

#include <algorithm>

#include "engine/core/data.h"

namespace qv {
namespace {

// This limit holds for every coin amount: rewards of story races and of the ladder, racing levels
// and parking cups.
constexpr int mostCoins = 1'000'000;
constexpr int mostLaps = 9;
constexpr int mostOpponents = 7;
constexpr int mostTires = 10;
/// Chapter, level and race stand side by side in saved keys, so each must be one digit.
constexpr int mostInKey = 10;

/// The text of `id`, which has to be among the `field` of a file that lists ids.
std::string listedId(const Data& id, const char* file, const char* field) {
    const auto ids = Data::load(file)[field].items();
    // The text must match exactly. The failure is raised on `id`, the value being checked, and its
    // message names the file that lacks it.
    if (std::ranges::none_of(ids, [&](const Data& listed) { return listed.text() == id.text(); }))
        id.fail(fmt::format("\"{}\" is not in {}", id.text(), file));
    return id.text();
}

std::string carId(const Data& id) {
    return listedId(id, "cars/list.toml", "cars");
}

std::string circuitId(const Data& id) {
    return listedId(id, "circuits/list.toml", "circuits");
}

CarsClassType carClass(const Data& letter) {
    return letter.choice<CarsClassType>({"A", "B", "C", "D", "E"});
}

// The first kind found wins, in the order car, box, coins, and the later ones are not looked at.
// Coins are asked for only when there is neither a car nor a box. The value is text for every
// kind, so 500 coins become "500".
RaceRiwards_Input readRiward(const Data& owner) {
    if (owner["car"].exists()) return {SLevelRiwardType::Car, carId(owner["car"])};
    if (const Data box = owner["box"]; box.exists()) {
        if (!findRiwardBox(box.text())) box.fail("the shop has no such box");
        return {SLevelRiwardType::Box, box.text()};
    }
    return {SLevelRiwardType::Coin, std::to_string(owner["coins"].integer(1, mostCoins))};
}

// A boss race has exactly one opponent, and its "opponents" field is not even read.
LevelRace_Input readRace(const Data& race, bool isBoss) {
    const RaceRiwards_Input riward = readRiward(race);
    return {.RaceName = race["name"].text(),
            .RaceLaps = race["laps"].integer(1, mostLaps),
            .RaceAICount = isBoss ? 1 : race["opponents"].integer(1, mostOpponents),
            .LevelDifficulty = race["difficulty"].integer(0, mostDifficulty),
            .RaceClass = carClass(race["class"]),
            .RaceRiwardType = riward.RiwardType,
            .RaceRiwardValue = riward.RiwardValue};
}

// The id is the level's position in its chapter, so the first level gets "0". The boss flag is set
// before the races are read, because readRace needs it.
ChapterLevel_Input readLevel(const Data& data, size_t index) {
    ChapterLevel_Input level{.LevelID = std::to_string(index),
                             .LevelName = data["name"].text(),
                             .LevelDescription = data["description"].text(),
                             .circuit = circuitId(data["circuit"]),
                             .LevelTireUse = data["tires"].integer(1, mostTires),
                             .IsBoss = data["boss"].boolean(false),
                             .ListOf_LevelRaces = {},
                             .mapPosition = data["at"].vec2()};
    for (const Data& race : data["races"].items(1, ChapterLevel_Input::mostRaces))
        level.ListOf_LevelRaces.push_back(readRace(race, level.IsBoss));
    return level;
}

// The chapter's number is its position in the file. Saved keys hold such positions, so moving a
// chapter or level would make old saves point at a different one.
StoryChapters_Input readChapter(const Data& data, size_t index) {
    const Data boss = data["boss"];
    StoryChapters_Input chapter{.ChapterID = int(index),
                                .ChapterName = data["name"].text(),
                                .ChapterIsActive = data["active"].boolean(true),
                                .ChapterBossName = boss["latinName"].text(),
                                .ChapterBossNameFa = boss["name"].text(),
                                .BossCarID = carId(boss["car"]),
                                .BossCarColor = boss["color"].color(),
                                .ChapterBossIcon = Sprite::svg(boss["portrait"].text()),
                                .map = Sprite::svg(data["map"].text()),
                                .Zone_DefColor = data["zoneColor"].color(),
                                .Zone_CompColor = data["zoneDoneColor"].color(),
                                .ListOf_ChapterLevels = {}};
    // The size before the push is the new level's position. With at most ten levels, positions run
    // from 0 to 9 and stay one digit.
    for (const Data& level : data["level"].items(1, mostInKey))
        chapter.ListOf_ChapterLevels.push_back(readLevel(level, chapter.ListOf_ChapterLevels.size()));
    return chapter;
}

// The reward here is a plain number of coins, not a kind with a text value as in the story.
CustomRace_Input readRacingLevel(const Data& level) {
    return {.RaceID = level["id"].text(),
            .RaceName = level["name"].text(),
            .circuit = circuitId(level["circuit"]),
            .RaceLaps = level["laps"].integer(1, mostLaps),
            .RaceAICount = level["opponents"].integer(1, mostOpponents),
            .RaceClass = carClass(level["class"]),
            .RaceDifficulty = level["difficulty"].integer(0, mostDifficulty),
            .RaceTireUse = level["tires"].integer(1, mostTires, 1),
            .RaceRiwardValue = level["coins"].integer(1, mostCoins)};
}

ParkingLevel_Input readParkingLevel(const Data& data) {
    const auto times = data["seconds"].items(3, 3);
    const auto coins = data["coins"].items(3, 3);
    // Pairs the two lists by position, gold first: tier(1) joins the second time with the second
    // amount and gives silver. Both lists are asked for exactly three items, which is what makes
    // indices 0 to 2 valid.
    const auto tier = [&](int i) { return ParkingRewardTier{times[i].number(1, 600), coins[i].integer(1, mostCoins)}; };
    ParkingLevel_Input level{data["id"].text(), data["collisions"].integer(0, 99), tier(0), tier(1), tier(2)};
    // Equal times are refused too: 30, 45, 60 passes, but 30, 30, 60 fails. The coins need not
    // follow any order.
    if (level.Gold._Time >= level.Silver._Time || level.Silver._Time >= level.Bronze._Time)
        data["seconds"].fail("the times must rise from gold to bronze");
    return level;
}

// Searches from the front and compares the member that `field` points to. The result points into
// `levels`, so it must not be kept across a change to that list.
template <class Level>
const Level* findById(const std::vector<Level>& levels, std::string Level::*field, std::string_view id) {
    const auto found = std::ranges::find(levels, id, field);
    return found == levels.end() ? nullptr : &*found;
}

}  // namespace

LevelCatalogue LevelCatalogue::read(const Data& story, const Data& racing, const Data& parking) {
    LevelCatalogue all;
    for (const Data& chapter : story["chapter"].items(1, mostInKey))
        all.chapters.push_back(readChapter(chapter, all.chapters.size()));
    for (const Data& level : racing["level"].items(1, 99)) {
        // The check must come before the push, as it searches the levels added so far. Afterwards
        // each level would find itself.
        if (all.racingLevel(level["id"].text())) level["id"].fail("is used twice");
        all.racingLevels.push_back(readRacingLevel(level));
    }
    for (const Data& riward : racing["ladder"].items()) all.ladder.push_back(readRiward(riward));
    all.parkingTireUse = parking["tires"].integer(1, mostTires);
    for (const Data& level : parking["levels"].items(1, 99)) {
        if (all.parkingLevel(level["id"].text())) level["id"].fail("is used twice");
        all.parkingLevels.push_back(readParkingLevel(level));
    }
    // Has to stay behind all the reads above, since a field they haven't reached yet would still
    // count as unread.
    for (const Data* file : {&story, &racing, &parking}) file->refuseUnread();
    return all;
}

// Takes any numbers, negative ones included. With two chapters, chapter 2 gives null, and the
// chapter is checked before its list of levels is touched. The result points into `chapters` and
// lasts only as long as that list is unchanged.
const ChapterLevel_Input* findStoryLevel(const std::vector<StoryChapters_Input>& chapters, StoryLevelId id) {
    if (id.chapter < 0 || id.chapter >= std::ssize(chapters)) return nullptr;
    const auto& levels = chapters[id.chapter].ListOf_ChapterLevels;
    return id.level >= 0 && id.level < std::ssize(levels) ? &levels[id.level] : nullptr;
}

const ChapterLevel_Input* LevelCatalogue::storyLevel(int chapter, int level) const {
    return findStoryLevel(chapters, {chapter, level});
}

const CustomRace_Input* LevelCatalogue::racingLevel(std::string_view RaceID) const {
    return findById(racingLevels, &CustomRace_Input::RaceID, RaceID);
}

const ParkingLevel_Input* LevelCatalogue::parkingLevel(std::string_view StageName) const {
    return findById(parkingLevels, &ParkingLevel_Input::StageName, StageName);
}

// The static is built on the first call. If reading throws, it stays unbuilt and the next call
// tries again. Once built it is constant, so pointers from its lookups stay valid while the
// program runs.
const LevelCatalogue& levelCatalogue() {
    static const auto catalogue = LevelCatalogue::read(
        Data::load("levels/story.toml"), Data::load("levels/racing.toml"), Data::load("levels/parking.toml"));
    return catalogue;
}

}  // namespace qv
