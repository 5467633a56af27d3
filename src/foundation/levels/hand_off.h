// What the garage tells the driving scene: one record for each kind of drive, which writes and reads its saved keys.
// The garage writes a record just before the drive loads, and the drive reads it as it starts. Which keys, the kinds
// they are stored as and the moments they are written never change: saves and the older generation rely on them.
// A key that is missing, or holds another kind, reads as its kind's default.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/levels/level_catalogue.h"
#include "foundation/saved/encodings.h"

namespace qv {

/// Free drive and local-network play are handed over by their mode alone. A list of levels sets its mode as it opens.
void handOverMode(GameMode mode);
GameMode handedOverMode();

/// A drive of a car from the shop, in its factory look and against the clock.
struct TestDrive {
    std::string Car_ID;

    /// Also sets the mode.
    void write() const;
    /// None unless a test drive was handed over and has not ended.
    static std::optional<TestDrive> read();
    /// Whether one was handed over and has not ended, without its car.
    static bool isOn();
    static void end();

    bool operator==(const TestDrive&) const = default;
};

/// A race of the story.
struct StoryRaceHandOff {
    struct Boss {
        std::string nameFa, nameEn;  ///< Persian, and in Latin script for the name tag.
        std::string Car_ID;
        Color color{0};

        bool operator==(const Boss&) const = default;
    };

    StoryLevelId level;
    int race = 0;
    int laps = 0, opponents = 0;
    CarsClassType carClass{};
    SLevelRiwardType riwardType{};
    std::string riwardValue;  ///< As `LevelRace_Input::RaceRiwardValue`.
    int upgradePercent = 0;   ///< Of every opponent, on every stat.
    int tireUse = 0;          ///< What a restart costs.
    bool isBoss = false;
    /// The chapter's boss. The garage writes it for every level; the drive reads it only for the boss's own.
    Boss boss;

    static StoryRaceHandOff of(const StoryChapters_Input& chapter, StoryLevelId level, int race);
    void write() const;
    static StoryRaceHandOff read();
    /// Only which level, as the scene needs to know before it is built.
    static StoryLevelId readLevel();

    bool operator==(const StoryRaceHandOff&) const = default;
};

/// A racing level, written as its start is pressed.
struct RacingLevelHandOff {
    std::string RaceID;
    int laps = 0, opponents = 0;
    CarsClassType carClass{};
    int upgradePercent = 0;  ///< As a story race's.
    int tireUse = 0;

    void write() const;
    static RacingLevelHandOff read();
    /// Only which level, as the scene needs to know before it is built.
    static std::string readRaceId();

    bool operator==(const RacingLevelHandOff&) const = default;
};

/// What the next racing win pays and which step of the ladder it reaches. The racing panel writes it each time it is
/// drawn, since the ladder decides it.
struct RacingPrize {
    float coins = 0;
    int ladderRiward = 0, ladderStep = 0;

    void write() const;
    static RacingPrize read();

    /// The win, which climbs the prize's step. The garage reads the ladder back, and hands out a reward whose last
    /// step is reached.
    void reach() const;
    static bool isReached(int ladderRiward, int step);

    bool operator==(const RacingPrize&) const = default;
};

struct ParkingLevelHandOff {
    ParkingLevel_Input level;
    int index = 0;  ///< In the list of parking levels.

    void write() const;
    static ParkingLevelHandOff read();
    /// Only which level, as the scene needs to know before it is built.
    static std::string readStageName();

    bool operator==(const ParkingLevelHandOff&) const = default;
};

/// What the results screen's next-level button asks of the garage: to open a list of levels again as it next starts.
struct ListToReopen {
    /// The story map or the racing list, by the mode of the race just driven.
    static void askRaceList(GameMode mode);
    static void askParkingList();
    /// Each request is forgotten once taken; the mode of the race list is kept, as it always has been.
    static std::optional<GameMode> takeRaceList();
    static bool takeParkingList();
};

/// A race of the older generation, whose car count includes the player.
struct LegacyRaceTerms {
    int coins = 0, laps = 0, cars = 0;
    /// A race against the clock. Its key is written only for one, and never deleted: a level once timed stays so.
    std::optional<int> seconds;
    int raceClass = 0;

    bool operator==(const LegacyRaceTerms&) const = default;
};

/// The older story's race: a level of a chapter, whose last level is the boss's.
struct LegacyStoryHandOff {
    int chapter = 0;  ///< Counted from 0.
    int level = 0;
    LegacyRaceTerms race;
    int finalLevel = 0;
    std::string bossCar, bossName;
    Color bossColor{0};  ///< Read only on the boss's level.

    bool isBossLevel() const { return level == finalLevel; }
    /// The level is chosen before its race starts, and the drive races the level last chosen in the chapter.
    static void choose(int chapter, int level);
    static int chosen(int chapter);
    /// All but the choice.
    void write() const;
    static LegacyStoryHandOff read();

    bool operator==(const LegacyStoryHandOff&) const = default;
};

struct LegacyRacingHandOff {
    int raceClassIndex = 0;  ///< Which of the racing classes.
    LegacyRaceTerms race;

    void write() const;
    static LegacyRacingHandOff read();

    bool operator==(const LegacyRacingHandOff&) const = default;
};

struct LegacyParkingHandOff {
    static constexpr int cups = 3;  ///< Gold, silver, bronze: the drive reads all three.

    struct Cup {
        int coins = 0, seconds = 0;

        bool operator==(const Cup&) const = default;
    };

    int level = 0;
    std::vector<Cup> cupsByRank;  ///< Gold first.
    int mostCollisions = 0;

    void write() const;
    static LegacyParkingHandOff read();
    /// Only which level: one that is not there has nothing else to write, and the scene builds that one's place first.
    static void chooseLevel(int level);
    static int readLevel();

    bool operator==(const LegacyParkingHandOff&) const = default;
};

}  // namespace qv
