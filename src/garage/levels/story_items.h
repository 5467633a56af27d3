// The parts of the story screen: a chapter's map, a level on it, the panel of the selected level and its races.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/keys.h"

namespace qv {

struct ChapterLevels_Input {
    Ref<Node> ListOf_LevelPos;      ///< Where the level's button goes.
    Ref<Image> ListOf_ChapterZone;  ///< Of every other level: the district that it shares with the next.
    bool IsComplete = false;
};

class LevelChapter_M : public Component {
public:
    int ChapterID = 0;
    std::vector<ChapterLevels_Input> ListOf_Levels;
    Color ZoneDefColor{1}, ZoneComColor{1};

    void LevelChapter_ZoneCheck();
};

class SLevelBtn_Input : public Component {
public:
    StoryLevelId id;
    LevelState LevelModeID{};
    bool IsBoss = false;
    Ref<Label> Level_Txt, BossName_Txt;
    Ref<Image> BossIcon;
    Ref<Node> LevelNormal_Obj, LevelN_IsComplete, LevelN_IsLocked;
    Ref<Node> LevelBoss_Obj, LevelB_IsComplete, LevelB_IsLocked;
    std::vector<Ref<Node>> Select_Flow;       ///< One for each look.
    std::vector<Ref<Node>> RaceCompleteStep;  ///< One for each race.
    Ref<Node> WarningIcon;                    ///< A reward is waiting.

    void SLevelBtnClickAction();
    void SelectSLevelBtn(bool selected);
    void LoadLevelBtnData();
};

class SLevelInformation_Input : public Component {
public:
    StoryLevelId id;
    int RaceID = 0;  ///< The race that the start button starts.
    Ref<Label> LevelName_Txt, Description_Txt, RaceTire_Txt;
    Ref<Image> Map_Icon, Boss_Icon, Difficulty_Fill, raceClass;
    Ref<Node> StartRaceBtn;
    Ref<Node> lockedNote, finishedNote;  ///< Say why there is no start button.

    void LevelRaceBtnAction();
};

class LevelRaceItem_Input : public Component {
public:
    StoryLevelId id;
    int RaceID = 0;
    RiwardState ItemModeID{};
    SLevelRiwardType RiwardType{};
    std::string RiwardValue;

    Ref<Image> background;
    std::array<Sprite, 3> BgItem_Sprites;  ///< By RiwardState.
    Ref<Label> Title_Txt, LevelAICount_Txt, LevelLapsCount_Txt, RiwardValue_Txt;
    Ref<Node> IsCollected, IsCollected_On, IsCompleteText, LevelAI, LevelLaps, RiwardsItem, CollectBtn;
    Ref<Image> CarRiward, CoinRiward, BoxRiward;

    void LevelRaceItem_LoadData();
    void LevelRaceItem_CollectRiward();

private:
    void showRiward();
};

}  // namespace qv
