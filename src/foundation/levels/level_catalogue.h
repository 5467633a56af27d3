// The levels of data/levels/: the story, the racing levels with their ladder of rewards, and the parking levels.
// Names and descriptions are Persian, in logical order.
#pragma once

#include "engine/core/math.h"
#include "foundation/levels/riwards.h"

namespace qv {

class Data;

/// A race's difficulty is the upgrade that every opponent has on every stat, in steps of ten percent.
constexpr int mostDifficulty = 10, percentPerDifficulty = 10;

struct LevelRace_Input {
    std::string RaceName;
    int RaceLaps = 1;
    int RaceAICount = 1;
    int LevelDifficulty = 0;
    CarsClassType RaceClass{};
    SLevelRiwardType RaceRiwardType = SLevelRiwardType::Coin;
    std::string RaceRiwardValue;
};

struct ChapterLevel_Input {
    static constexpr int mostRaces = 3;

    std::string LevelID;
    std::string LevelName;
    std::string LevelDescription;
    std::string circuit;     ///< An id of data/circuits/list.toml.
    Sprite LevelMap_Icon{};  ///< The circuit's outline, drawn by the screen that shows it.
    int LevelTireUse = 1;
    bool IsBoss = false;
    std::vector<LevelRace_Input> ListOf_LevelRaces;
    Vec2 mapPosition{0};  ///< Where the level lies on its chapter's map, in the picture's units from the top left.
};

struct StoryChapters_Input {
    int ChapterID = 0;
    std::string ChapterName;
    bool ChapterIsActive = true;
    std::string ChapterBossName;  ///< In Latin script, for the name tag.
    std::string ChapterBossNameFa;
    std::string BossCarID;
    Color BossCarColor{1};
    Sprite ChapterBossIcon;  ///< A round portrait.
    Sprite map;
    Color Zone_DefColor{1};
    Color Zone_CompColor{1};
    std::vector<ChapterLevel_Input> ListOf_ChapterLevels;
};

struct CustomRace_Input {
    std::string RaceID;
    std::string RaceName;
    std::string circuit;    ///< An id of data/circuits/list.toml.
    Sprite RaceMap_Icon{};  ///< As a story level's.
    int RaceLaps = 1;
    int RaceAICount = 1;
    CarsClassType RaceClass{};
    int RaceDifficulty = 0;
    int RaceTireUse = 1;
    int RaceRiwardValue = 0;  ///< Coins, before the ladder's bonus.
};

/// A reward of the ladder. Every racing win climbs one step.
struct RaceRiwards_Input {
    static constexpr int steps = 5;

    SLevelRiwardType RiwardType = SLevelRiwardType::Coin;
    std::string RiwardValue;
};

struct ParkingRewardTier {
    float _Time = 0;  ///< Seconds.
    int _Riward = 0;  ///< Coins.

    bool operator==(const ParkingRewardTier&) const = default;
};

struct ParkingLevel_Input {
    std::string StageName;
    int Collisions = 0;  ///< How many are allowed.
    ParkingRewardTier Gold, Silver, Bronze;

    bool operator==(const ParkingLevel_Input&) const = default;
};

struct LevelCatalogue {
    std::vector<StoryChapters_Input> chapters;
    std::vector<CustomRace_Input> racingLevels;
    std::vector<RaceRiwards_Input> ladder;
    std::vector<ParkingLevel_Input> parkingLevels;  ///< In the order of the layouts of data/parking/.
    int parkingTireUse = 1;

    /// Throws FatalError.
    static LevelCatalogue read(const Data& story, const Data& racing, const Data& parking);

    // Each is null when there is no such level.

    const ChapterLevel_Input* storyLevel(int chapter, int level) const;
    const CustomRace_Input* racingLevel(std::string_view RaceID) const;
    const ParkingLevel_Input* parkingLevel(std::string_view StageName) const;
};

/// Null when the chapters have no such level.
const ChapterLevel_Input* findStoryLevel(const std::vector<StoryChapters_Input>& chapters, StoryLevelId id);

/// The files are read once. Throws FatalError.
const LevelCatalogue& levelCatalogue();

}  // namespace qv
