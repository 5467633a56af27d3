#include <gmock/gmock.h>

#include "garage/levels/menu_levels_m.h"
#include "support/scripted_garage.h"

namespace qv::test {
namespace {

struct Garage : ScriptedGarage {
    using ScriptedGarage::ScriptedGarage;

    void open(std::string_view mode) { play(fmt::format("tap start\nwait 1\ntap modes/{}\nwait 1", mode)); }
    MenuLevels_M& levels() const { return *world().find<MenuGame_M>()->LevelsM_Script; }
};

std::string ladderSteps(int count) {
    std::string lines;
    for (int step = 0; step < count; ++step)
        lines += fmt::format("set RaceLevelRiward{}{} int 2\n", step / 5, step % 5);
    return lines;
}

TEST(LevelSelection, ABossRaceIsHandedOverWhole) {
    Garage garage(
        "set ChLvlSave14 int 1\nset ChRcLvlComplete150 int 2\nset _StoryChapterID int 1\nset _StoryLevelID int 5");
    garage.open("story");
    garage.play("expect visible level2-6\ntap story/level/go");
    const StoryChapters_Input& chapter = levelCatalogue().chapters[1];
    const ChapterLevel_Input& level = chapter.ListOf_ChapterLevels[5];
    const LevelRace_Input& race = level.ListOf_LevelRaces[1];
    const std::pair<const char*, PrefValue> expected[] = {
        {"GameMode", 0},
        {"StoryRace_ChapterID", 1},
        {"StoryRace_LevelID1", 5},
        {"StoryRace_RaceID15", 1},
        {"StoryRace_RaceLaps151", race.RaceLaps},
        {"StoryRace_RaceAI151", 1},
        {"StoryRace_RaceClass151", 2},
        {"StoryRace_RaceRiwardType151", 2},
        {"StoryRace_RaceRiwardValue151", race.RaceRiwardValue},
        {"StoryRace_RaceDifficulty151", race.LevelDifficulty * 10},
        {"StoryRace_LevelUseTire15", level.LevelTireUse},
        {"StoryRace_LevelIsBoss15", 1},
        {"StoryRace_LevelBossNameFa15", chapter.ChapterBossNameFa},
        {"StoryRace_LevelBossNameEn15", chapter.ChapterBossName},
        {"StoryRace_LevelBossCarID15", chapter.BossCarID},
        {"TireCount", 10 - level.LevelTireUse},
    };
    for (const auto& [key, value] : expected) EXPECT_THAT(prefs().findRaw(key), testing::Pointee(value)) << key;
    EXPECT_EQ(GetColor({"StoryRace_LevelBossCarColor15"}), chapter.BossCarColor);
}

TEST(LevelSelection, AChaptersLastLevelUnlocksTheNextChapterAndDamagedKeysDoNoHarm) {
    Garage garage(
        "set ChLvlSave05 int 1\nset _StoryChapterID int 7\nset _StoryLevelID int -1\nset ChRcLvlMode000 int 99");
    garage.open("story");
    garage.play(R"(expect key ChLvlSave10 2
                   expect key ChLvlSave11 absent
                   expect key ChLvlSave05 1
                   expect key _StoryChapterID 0
                   expect visible story/level/go)");
}

TEST(LevelSelection, TheLastBossGivesABoxAndHisCar) {
    Garage garage("set _StoryChapterID int 2\nset _StoryLevelID int 5");
    garage.open("story");
    for (int race = 0; race < 3; ++race) garage.levels().ChaptersLevelRace_Riwards({2, 5}, race);
    garage.play(R"(expect hidden story/level/go
                   tap race2/collect
                   expect key ChRcLvlMode251 2
                   expect key BoxItem.5_collectCount 1
                   wait 1
                   tap opening/stage/box
                   wait 4
                   tap opening/stage/box
                   until hidden opening
                   tap race3/collect
                   expect key MyCarsSimorgh 1
                   expect key MaxMyCars_Count 5)");
}

TEST(LevelSelection, EachStepOfTheLadderRaisesThePrizeUntilTheTop) {
    const struct {
        int steps, riward, step;
        float share;
    } cases[] = {{0, 0, 0, 1}, {10, 2, 0, 1.2f}, {39, 7, 4, 1.78f}, {40, 8, 0, 1}};
    for (const auto& c : cases) {
        Garage garage(ladderSteps(c.steps));
        garage.open("racing");
        EXPECT_FLOAT_EQ(prefs().get(keys::racingCoins), levelCatalogue().racingLevels[0].RaceRiwardValue * c.share);
        EXPECT_EQ(prefs().get(keys::nextLadderRiward), c.riward);
        EXPECT_EQ(prefs().get(keys::nextLadderStep), c.step);
    }
}

TEST(LevelSelection, ALadderRewardIsPaidOnceAndOnlyWhenItIsReached) {
    Garage garage(ladderSteps(14));
    garage.open("racing");
    garage.play(R"(tap reward3
                   expect key envalR 31500
                   tap reward1
                   expect key envalR 36500
                   expect key RaceLevelRiward_Collected0 2
                   wait 1
                   tap rewards/panel/close
                   until hidden toast
                   tap reward1
                   wait 0.5
                   expect visible toast
                   expect key envalR 36500)");
}

TEST(LevelSelection, TheParkingListReopensAndOffersOnlyCupsThatCanStillBeWon) {
    Garage garage(R"(set IsSelectParkingLevelMode int 1
                     set ParkLvlSavePark1 int 1
                     set PakingLvlCupPark1 int 3
                     set ParkLvlSavePark2 int 1
                     set PakingLvlCupPark2 int 2)");
    garage.play(R"(expect key IsSelectParkingLevelMode absent
                   expect key ParkLvlSavePark3 2
                   expect hidden parking/level/go
                   tap Park4
                   expect hidden parking/level/go
                   tap Park2
                   expect visible cups/silver/complete
                   expect visible cups/gold/prize
                   tap parking/level/go
                   expect key GameMode 4
                   expect key ParkingLevel_ID Park2
                   expect key ParkingLevel_PosID 1
                   expect key TireCount 9)");
    const ParkingLevel_Input& level = levelCatalogue().parkingLevels[1];
    EXPECT_EQ(prefs().get(PrefKey<float>{"ParkingLevel_BronzeTime"}), level.Bronze._Time);
    EXPECT_EQ(prefs().get(PrefKey<int>{"ParkingLevel_GoldRiward"}), level.Gold._Riward);
}

TEST(LevelSelection, AParkingStartWithoutALevelSpendsNoTyres) {
    Garage garage;
    garage.open("parking");
    garage.levels().ParkingLevels_Select("nowhere");
    garage.play("tap parking/level/go\nwait 3\nexpect scene 1_MenuNew\nexpect text energy/lines/tires 10 / 10");
}

TEST(LevelSelection, EveryLevelIsTidyOnEveryScreen) {
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2400, 1080)}) {
        Garage garage(ladderSteps(12), size);
        garage.open("drift");
        garage.play("expect visible toast\nuntil hidden toast\nexpect tidy\ntap modes/story\nwait 1");
        for (int chapter = 1; chapter <= 3; ++chapter) {
            garage.play(fmt::format("tap chapter{}\nwait 1", chapter));
            for (int level = 1; level <= 6; ++level)
                garage.play(fmt::format("tap level{}-{}\nexpect tidy", chapter, level));
        }
        garage.play("press Escape\nwait 1\ntap modes/racing\nwait 1\ntap Race8\nexpect tidy");
        garage.play("press Escape\nwait 1\ntap modes/parking\nwait 1\ntap Park15\nexpect tidy");
    }
}

}  // namespace
}  // namespace qv::test
