// The older garage's level selection: a mode, then a chapter and an open level of the story, a racing class or an
// open parking level. A start spends a tyre through the hub and writes the keys that the older drive reads; loading
// the drive is the start button's own business.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/levels/hand_off.h"
#include "foundation/saved/encodings.h"

namespace qv {

class Data;
class Menu_GameManager;
class Level_Manager;

enum class LevelPanelCommand { Open = 0, Close = 1 };
enum class LevelModeCommand { Open = 0, Close = 1, Start = 2 };

/// One race: of a story level or of a racing class.
struct LegacyRace {
    std::string circuit;  ///< Where it is driven: an id of data/circuits/list.toml.
    int coins = 0;
    int cars = 2;  ///< The player counts among them.
    int laps = 1;
    int seconds = 0;  ///< A time limit; 0 for a race won by position.
    int raceClass = 0;

    LegacyRaceTerms terms() const;
};

/// One chapter of the story. Its last level is the boss's race, and the boss's car is its prize.
struct StoryChpter {
    std::string Name;    ///< Persian, in logical order.
    std::string EnName;  ///< The boss's name, handed to the drive.
    std::vector<LegacyRace> levels;
    Sprite map;
    std::vector<Vec2> mapPositions;  ///< Of each level, in the units of `map` from its top left.
    std::string Boss_RiwardCarID;
    Color Boss_CarColor{1};
    Sprite Lvl_Cover;  ///< The boss's portrait.

    // Filled by the screen.
    Ref<Node> AllLevels;  ///< Holds the chapter's level buttons.
    std::vector<Ref<Rect>> Lvl_Position;
    Ref<Node> Complete_Lvl;

    int lastLevel() const { return static_cast<int>(levels.size()) - 1; }
};

struct ParkingInput {
    std::vector<int> Parking_Riward;  ///< Coins of cup 0 gold, 1 silver, 2 bronze.
    std::vector<int> Parking_Time;    ///< Seconds, by cup.
    int Park_Collision = 0;

    /// Level n, as the drive is told it.
    LegacyParkingHandOff handOff(int n) const;
};

/// The chapters and classes of data/legacy/levels.toml, and the parking levels of data/levels/. Throws FatalError.
struct LegacyLevels {
    std::vector<StoryChpter> chapters;
    std::vector<LegacyRace> classes;
    std::vector<ParkingInput> parking;

    static LegacyLevels read(const Data& file);
    /// The files of data/, once.
    static const LegacyLevels& load();
};

/// A level of a chapter's map.
class Story_Level_Type : public Component {
public:
    bool IsNormalMode = true;
    Ref<Level_Manager> _LevelManager;
    int LevelID = 0, ChapterID = 0;
    Ref<Node> Normal_ModeLevel, Final_ModeLevel, Reward, BgGlow;
    Ref<Label> Title, Riward_Title;
    Ref<Node> Lock_Icon, Complete_Icon, OpenLevel_Icon;
    Ref<Image> NormalLvl_ColorBorder, Final_ModeLevelImage, RiwardIcon;

    void ModeSet(LevelState state);
    void LevelBtnClick();

private:
    void onStart() override;
};

class ParkingLvlBtn_Input : public Component {
public:
    Ref<Level_Manager> _LevelManager;
    int LevelID = 0;
    Ref<Label> Title;
    Ref<Node> Lock_Icon, Complete_Icon, Open_Icon;

    void ModeSet(LevelState state);
    void LevelBtnClick();
};

class Level_Manager : public Component {
public:
    Ref<Menu_GameManager> MGameManager;

    // The story
    std::vector<StoryChpter> ChapterPosition;
    int CurrentStory_Chapter = 0;
    Ref<Label> StoryMenu_Title, StoryLvl_NameTxt;
    Ref<Image> StoryLvl_Cover;
    Color Level_LockColor{1}, Level_CompleteColor{1}, Level_OpenColor{1};
    Template Story_Level_Prefab;
    std::vector<Ref<Story_Level_Type>> Ch_LevelBtn_List;

    // A story race's dialog
    Ref<Node> Race_StartMenu, Race_PlayerTime, Race_CarRiwrad;
    Ref<Label> RaceDialog_Title, RDia_CarsClass_txt, RDia_CarName_txt, RRDia_RaceTime_txt, RRDia_RaceLaps_txt;
    Ref<Label> RRDia_RaceAI_txt, RRDia_Collect_txt, Race_CarRiwradName;
    Ref<Image> RDia_CarLogo_Img, RDia_CarClass_Img, Race_CarRiwradImage;

    // Racing
    std::vector<LegacyRace> RacingModeClass;
    std::vector<Ref<Label>> RacingMode_txt;  ///< The coins of each class.

    // Parking
    std::vector<ParkingInput> Parking_LevelSetup;
    int CurrentParking_LevelID = 0;
    Template Parking_Level_Prefab;
    Ref<Node> Parking_AllLevelBtn_Parrent;
    std::vector<Ref<ParkingLvlBtn_Input>> Parking_LevelBtn_List;
    Ref<Node> StartParking_Btn, ParkingCollects;
    Ref<Node> ParkingChoose_Hint;  ///< Asks for an open level while the start button is hidden.
    std::vector<Ref<Label>> ParkingRiwards_txt, ParkingTimes_txt;  ///< By cup.

    /// False, with the toast said, when there is no car to drive.
    bool Level_MenuManager(LevelPanelCommand _ID);

    void StoryMode_Btn();
    void FreeRideMode_Btn();
    void MultiplayerMode_Btn();
    void RacingMode_Btn();
    void ParkingMode_Btn();
    void DriftMode_Btn();
    void OffRoadMode_Btn();
    void MissionMode_Btn();

    void StoryModeManager(LevelModeCommand _ID);
    void StoryChapterMode(int _ChapterID);
    void StoryChapterModeBackBtn();
    void StoryChapter_BtnAction(int _LevelID);
    void StoryChapterOpen_RaceDialog(int _ChapterID);
    void StoryChapterClose_RaceDialog();
    /// False when it was refused, and then no key is written.
    bool StoryChapter_StartRace();

    void RacingModeManager(LevelModeCommand _ID);
    /// False when it was refused.
    bool RacingMode_ClassSelect(int _ClassID);

    /// Start answers whether it started.
    bool ParkingModeManager(LevelModeCommand _ID);
    void ParkingLvl_BtnAction(int _LevelID);

    /// Minutes, seconds and hundredths; whole hours are dropped.
    static std::string UpdateTimeText(float seconds);

private:
    void onStart() override;
    void buildStoryLevels();
    void buildParkingLevels();
    /// The start button of the parking levels, or in its place the line that asks for an open level.
    void showParkingStart(bool shown);
    /// The level chosen in chapter c0, or the first when the stored one is not in it.
    int chosenLevel(int c0) const;
};

}  // namespace qv
