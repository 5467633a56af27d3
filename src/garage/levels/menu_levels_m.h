// The garage's level selection: the modes, the story, the racing levels and the parking levels. Starting a level spends
// its tyres and writes the hand-off keys, the only channel to the driving scene. Its work is in menu_levels_m.cpp,
// story_levels.cpp, racing_levels.cpp and parking_levels.cpp.
#pragma once

#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "garage/hub/menu_game_m.h"

namespace qv {

class CarInfo_Input;
class LevelChapter_M;
class LevelRaceItem_Input;
class MenuLevels_M;
class PageSlider;
class ParkingLevelBtn_Input;
class ParkingRiwardItem_Input;
class RacingLvlBtn_Input;
class RLevelInformation_Input;
class SLevelBtn_Input;
class SLevelInformation_Input;

/// A row of the mode menu. Its place in the list is its GameMode.
struct Levels_Input {
    std::string LevelID;
    Text LevelName, LevelDescription;
    Icon LevelIcon;
    Sprite LevelBg;
    bool IsActive = true;
};

class LevelModeBtn_Prefab : public Component {
public:
    GameMode LevelID{};
    Ref<Label> Title_txt, Description_Text, Level_Icon;
    Ref<Image> Level_BgImage;

    void LevelModeBtn_Click();
};

enum class LevelsCommand { Open = 0, Close = 1, BuildModes = 2, Return = 3 };
enum class LevelListCommand { Open = 0, Close = 1 };
enum class StoryCarCommand { Show = 0, Change = 1 };

class MenuLevels_M : public Component {
public:
    Ref<MenuGame_M> MGM_Script;

    // The modes

    std::vector<Levels_Input> ListOfAllLevels;
    Template LevelMode_Prefab;
    Ref<Node> LevelModeBtns_Parrent;

    void LevelModes_Manager(LevelsCommand ID);
    /// Saves the mode for the drive to read, then opens the mode's list or, for free drive, the drive itself. The start
    /// buttons of the lists write the rest of the hand-off keys.
    void Select_LevelMode(GameMode LevelID);

    // Rewards

    /// Its name and picture; nothing for a box or a car that does not exist.
    std::optional<RewardedItem_Input> describeRiward(SLevelRiwardType type, const std::string& value) const;
    /// Hands it to the player. False, with nothing given, for a box or a car that does not exist.
    bool grantRiward(SLevelRiwardType type, const std::string& value) const;

    // The story

    std::vector<StoryChapters_Input> ListOFAll_StoryChapters;
    std::vector<Ref<LevelChapter_M>> LevelChapter;  ///< Each chapter's map.
    Ref<PageSlider> chapterPages;
    Ref<SLevelInformation_Input> SLevelInfo_Script;
    Template ChapterLevelBtn_Prefab, LevelRaceItemBtn_Prefab;
    Ref<Node> LevelRaceItemBtns_Parrent;
    Ref<CarInfo_Input> StoryMode_CarInfoData;
    Ref<Image> StoryMode_CarIcon;

    void StoryModes_Manager(LevelListCommand ID);
    /// Also unlocks the levels, and makes ready the rewards, that the last races have earned.
    void StoryChaptersLevel_Load();
    /// The first level stands in for one that does not exist.
    void StoryChaptersLevelSelect(StoryLevelId id);
    void ChaptersLevel_CarInfoAndSelect(StoryCarCommand State);
    void ChaptersLevelStartRaceBtn(StoryLevelId id, int _RaceID);
    /// Counts a race as won without driving it.
    void ChaptersLevelRace_Riwards(StoryLevelId id, int _RaceID);

    // The racing levels

    std::vector<CustomRace_Input> ListOFAll_RacingLevels;
    std::vector<RaceRiwards_Input> ListOFAll_RaceRiwards;
    Ref<RLevelInformation_Input> RLevelInfo_Script;
    Template RacingItemBtn_Prefab;
    Ref<Node> RacingItemBtns_Parrent;

    void RacingModes_Manager(LevelListCommand ID);
    void RacingLevels_Load();
    void RacingLevels_Select(const std::string& _RaceID);
    void RacingLevelsInformation_Load(const CustomRace_Input& _RaceLvl);
    /// Spends the level's tyres, writes its hand-off keys and loads the drive.
    void RacingLevelStartRaceBtn();

    // The parking levels

    std::vector<ParkingLevel_Input> ListOFAll_ParkingLevels;
    int ParkingLevelTireUse = 1;
    Template ParkingLevelBtn_Prefab, ParkingRiwardItem_Prefab;
    Ref<Node> ParkingLevelBtns_Parrent, ParkingRiwardItems_Parrent, ParkingLevelStartBtn;
    Ref<Label> parkingNumber, parkingCollisions;
    Ref<Node> parkingLockedNote, parkingFinishedNote;  ///< Say why there is no start button.
    std::string CurrentParkingLvlID;

    void ParkingModes_Manager(LevelListCommand ID);
    /// Also unlocks the level after each one that is done.
    void ParkingLevels_LoadData();
    void ParkingLevels_Select(const std::string& _LevelID);
    void ParkingLevel_StartBtn();
    const ParkingLevel_Input* FindPakingLvl_WithID(const std::string& id) const;
    /// 0 when no level has that id.
    int FindPakingLvlPosID_WithID(const std::string& id) const;

private:
    void openModes();
    void closeModes();
    void buildModeButtons();
    Routine reopenLastList();
    void workList(LevelListCommand command, const char* menu, void (MenuLevels_M::*build)());
    /// Spends the tyres and sounds the start; or refuses, and is false, when there are too few.
    bool payForStart(int tires) const;
    Sprite classBadge(CarsClassType carClass) const;
    static void unlock(const PrefKey<LevelState>& level);

    void buildChapter(int chapter);
    /// Returns how many of them are won.
    int buildRaceItems(StoryLevelId id, const ChapterLevel_Input& level);

    std::vector<Ref<LevelModeBtn_Prefab>> LevelModeBtns_List;
    std::vector<Ref<SLevelBtn_Input>> AllChapterLevelBtns_List;
    std::vector<Ref<LevelRaceItem_Input>> AllLevelRaceItemBtns_List;
    std::vector<Ref<RacingLvlBtn_Input>> AllRacingLevelBtns_List;
    std::vector<Ref<ParkingLevelBtn_Input>> AllParkingLevelBtns_List;
    std::vector<Ref<ParkingRiwardItem_Input>> AllParkingRiwardItems_List;
};

/// The level selection that a button or a row lies in.
inline MenuLevels_M& levelsOf(const Component& item) {
    return *item.node().findAbove<MenuLevels_M>();
}

/// Adds a named item to a list that is being built.
template <class Item>
Item& spawnItem(std::vector<Ref<Item>>& list, Node& parent, const Template& prefab, std::string name) {
    Node& node = parent.spawn(prefab);
    node.setName(std::move(name));
    return *list.emplace_back(node.get<Item>());
}

}  // namespace qv
