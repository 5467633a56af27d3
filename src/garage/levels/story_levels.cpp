// The story's share of the level selection.
#include "engine/core/log.h"
#include "engine/ui/page_slider.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/car_info_input.h"
#include "garage/levels/menu_levels_m.h"
#include "garage/levels/story_items.h"

namespace qv {
namespace {

bool isWon(StoryLevelId id, int race) {
    return prefs().get(keys::storyRaceWon(id, race)) == Flag::Yes;
}

// Turns the reward of each won race to Ready. Collected ones are left alone, or they could be
// claimed again with every reload.
void makeRiwardsReady(StoryLevelId id, const ChapterLevel_Input& level) {
    for (int race = 0; race < std::ssize(level.ListOf_LevelRaces); ++race) {
        const auto state = keys::storyRiwardState(id, race);
        if (isWon(id, race) && prefs().get(state) != RiwardState::Collected) prefs().set(state, RiwardState::Ready);
    }
}

}  // namespace

void MenuLevels_M::StoryModes_Manager(LevelListCommand ID) {
    workList(ID, menus::story, &MenuLevels_M::StoryChaptersLevel_Load);
}

// The chapters are built before the selection is restored, because building them writes the
// unlocked levels and the ready rewards that the selection then reads.
void MenuLevels_M::StoryChaptersLevel_Load() {
    MenuGame_M::ClearList(AllChapterLevelBtns_List);
    // LevelChapter is indexed like the chapter list and needs a slot for every chapter; an empty
    // slot or an inactive chapter is passed over.
    for (int chapter = 0; chapter < std::ssize(ListOFAll_StoryChapters); ++chapter)
        if (LevelChapter[chapter] && ListOFAll_StoryChapters[chapter].ChapterIsActive) buildChapter(chapter);
    StoryChaptersLevelSelect({prefs().get(keys::selectedChapter), prefs().get(keys::selectedStoryLevel)});
    ChaptersLevel_CarInfoAndSelect(StoryCarCommand::Show);
}

// Builds one chapter's buttons and carries the progress forward on the way: a completed level
// unlocks its successor. As levels and chapters are visited in ascending order, a successor is
// unlocked before its own state is read.
void MenuLevels_M::buildChapter(int index) {
    const StoryChapters_Input& chapter = ListOFAll_StoryChapters[index];
    LevelChapter_M& map = *LevelChapter[index];
    map.ChapterID = index;
    map.ZoneDefColor = chapter.Zone_DefColor;
    map.ZoneComColor = chapter.Zone_CompColor;
    // No level comes before the very first one, so it is unlocked here, ahead of the loop that
    // reads its state.
    if (index == 0) unlock(keys::storyLevelState({0, 0}));

    const int count = int(chapter.ListOf_ChapterLevels.size());
    for (StoryLevelId id{index, 0}; id.level < count; ++id.level) {
        const ChapterLevel_Input& level = chapter.ListOf_ChapterLevels[id.level];
        const LevelState state = prefs().get(keys::storyLevelState(id));
        // The last level of a chapter leads to the first of the next: with 10 levels in chapter 0,
        // {0, 9} is followed by {1, 0}.
        const auto next = id.level + 1 < count ? StoryLevelId{index, id.level + 1} : StoryLevelId{index + 1, 0};
        if (state == LevelState::Completed) unlock(keys::storyLevelState(next));
        // Must run before LoadLevelBtnData, which looks for ready rewards to decide on the warning
        // icon.
        makeRiwardsReady(id, level);

        // The map needs a position for each level of the chapter, as both lists are read with the
        // same index.
        auto& button = spawnItem(AllChapterLevelBtns_List, *map.ListOf_Levels[id.level].ListOf_LevelPos,
                                 ChapterLevelBtn_Prefab, fmt::format("level{}-{}", index + 1, id.level + 1));
        button.id = id;
        button.LevelModeID = state;
        button.IsBoss = level.IsBoss;
        button.Level_Txt->setText(std::to_string(id.level + 1));
        button.BossName_Txt->setText(chapter.ChapterBossNameFa);
        button.BossIcon->setSprite(chapter.ChapterBossIcon);
        button.LoadLevelBtnData();
    }
    map.LevelChapter_ZoneCheck();
}

void MenuLevels_M::StoryChaptersLevelSelect(StoryLevelId id) {
    // An id that is not in the list, such as an outdated saved one, falls back to chapter 0, level
    // 0. That level has to exist, since the result is dereferenced next.
    if (!findStoryLevel(ListOFAll_StoryChapters, id)) id = {};
    const ChapterLevel_Input& level = *findStoryLevel(ListOFAll_StoryChapters, id);
    // Saved so that the next StoryChaptersLevel_Load returns to this level.
    prefs().set(keys::selectedChapter, id.chapter);
    prefs().set(keys::selectedStoryLevel, id.level);
    chapterPages->scrollToPage(id.chapter);

    SLevelInformation_Input& panel = *SLevelInfo_Script;
    panel.id = id;
    panel.LevelName_Txt->setText(level.LevelName);
    panel.Description_Txt->setText(level.LevelDescription);
    panel.Map_Icon->setSprite(level.LevelMap_Icon);
    panel.Boss_Icon->setSprite(ListOFAll_StoryChapters[id.chapter].ChapterBossIcon);
    panel.RaceTire_Txt->setText(fmt::format("-{}", level.LevelTireUse));

    const auto& races = level.ListOf_LevelRaces;
    // Also sets panel.RaceID to the race that comes next, so it has to run before finished is
    // worked out.
    const int won = buildRaceItems(id, level);
    const bool locked = prefs().get(keys::storyLevelState(id)) == LevelState::Locked;
    // RaceID counts from 0, so a value equal to the number of races means that none is left.
    // Exactly one of the button and the two notes is then shown.
    const bool finished = panel.RaceID == std::ssize(races);
    panel.StartRaceBtn->setShown(!locked && !finished);
    panel.lockedNote->setShown(locked && !finished);
    panel.finishedNote->setShown(finished);
    // The number of won races doubles as the index of the next one: with 1 of 3 won, races[1]
    // gives the difficulty. With all 3 won there is no races[3], so the bar is emptied here and
    // the class below is taken from races[2].
    panel.Difficulty_Fill->setFill(won < std::ssize(races) ? float(races[won].LevelDifficulty) / mostDifficulty : 0);
    panel.raceClass->setSprite(classBadge(races[std::min<int>(won, races.size() - 1)].RaceClass));
    logInfo("CurrentRace: {}", won);

    for (const auto& button : AllChapterLevelBtns_List) {
        button->SelectSLevelBtn(button->id == id);
        button->LoadLevelBtnData();
    }
}

// Rebuilds the race items and returns the number of won races. As a side effect it leaves the
// panel's RaceID one past the last won race, or 0 if none is won. The two numbers agree as long as
// the races are won in order.
int MenuLevels_M::buildRaceItems(StoryLevelId id, const ChapterLevel_Input& level) {
    MenuGame_M::ClearList(AllLevelRaceItemBtns_List);
    SLevelInfo_Script->RaceID = 0;
    int won = 0;
    for (int index = 0; index < std::ssize(level.ListOf_LevelRaces); ++index) {
        const LevelRace_Input& race = level.ListOf_LevelRaces[index];
        auto& item = spawnItem(AllLevelRaceItemBtns_List, *LevelRaceItemBtns_Parrent, LevelRaceItemBtn_Prefab,
                               fmt::format("race{}", index + 1));
        item.id = id;
        item.RaceID = index;
        item.ItemModeID = prefs().get(keys::storyRiwardState(id, index));
        item.RiwardType = race.RaceRiwardType;
        item.RiwardValue = race.RaceRiwardValue;
        item.Title_Txt->setText(race.RaceName);
        item.LevelAICount_Txt->setText(std::to_string(race.RaceAICount));
        item.LevelLapsCount_Txt->setText(std::to_string(race.RaceLaps));
        item.LevelRaceItem_LoadData();
        if (!isWon(id, index)) continue;
        ++won;
        SLevelInfo_Script->RaceID = index + 1;
    }
    return won;
}

// Change leaves the story for the car list, closing the inner list before the level selection
// around it. Any other command refreshes the car panel, which stays as it is while there is no
// current car.
void MenuLevels_M::ChaptersLevel_CarInfoAndSelect(StoryCarCommand State) {
    if (State == StoryCarCommand::Change) {
        StoryModes_Manager(LevelListCommand::Close);
        LevelModes_Manager(LevelsCommand::Close);
        return MGM_Script->MyCarsManager(MyCarsCommand::Open);
    }
    const Ref<CarDB_Input> car = MGM_Script->CurrentCar;
    if (!car) return;
    StoryMode_CarInfoData->LoadCar_InformationsData(car);
    StoryMode_CarIcon->setSprite(car->CarIcon);
}

void MenuLevels_M::ChaptersLevelStartRaceBtn(StoryLevelId id, int _RaceID) {
    const ChapterLevel_Input* level = findStoryLevel(ListOFAll_StoryChapters, id);
    // A finished level has a RaceID equal to the number of races and is turned away here, before
    // any payment.
    if (!level || _RaceID < 0 || _RaceID >= std::ssize(level->ListOf_LevelRaces)) return;
    if (!payForStart(level->LevelTireUse)) return;
    StoryRaceHandOff::of(ListOFAll_StoryChapters[id.chapter], id, _RaceID).write();
    Scene_Loading::LoadSceneStatic(sceneNames::driving);
}

// One won race is enough to mark the level as completed. Both values are written before the
// reload, which derives the next level's unlocking and the ready reward from them.
void MenuLevels_M::ChaptersLevelRace_Riwards(StoryLevelId id, int _RaceID) {
    prefs().set(keys::storyLevelState(id), LevelState::Completed);
    prefs().set(keys::storyRaceWon(id, _RaceID), Flag::Yes);
    StoryChaptersLevel_Load();
}

}  // namespace qv
