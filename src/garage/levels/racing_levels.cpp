// The racing levels' share of the level selection, and their ladder.
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/culture.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/levels/menu_levels_m.h"
#include "garage/levels/racing_items.h"

namespace qv {

// Passes workList the racing menu and the member function that fills its list. StoryModes_Manager
// does the same with the story's pair, so whatever changes in workList changes both screens.
void MenuLevels_M::RacingModes_Manager(LevelListCommand ID) {
    workList(ID, menus::racing, &MenuLevels_M::RacingLevels_Load);
}

// Rebuilds the buttons from ListOFAll_RacingLevels and then selects the first race, which also
// fills the information panel. With an empty list nothing is selected and the panel keeps what it
// showed before.
void MenuLevels_M::RacingLevels_Load() {
    MenuGame_M::ClearList(AllRacingLevelBtns_List);
    for (const CustomRace_Input& level : ListOFAll_RacingLevels) {
        auto& button = spawnItem(AllRacingLevelBtns_List, *RacingItemBtns_Parrent, RacingItemBtn_Prefab, level.RaceID);
        button.RaceID = level.RaceID;
        button.title->setText(level.RaceName);
        button.raceClass->setSprite(classBadge(level.RaceClass));
        button.MapIcon->setSprite(level.RaceMap_Icon);
        button.LapsCount_Txt->setText(std::to_string(level.RaceLaps));
        button.AICount_Txt->setText(std::to_string(level.RaceAICount));
    }
    if (!ListOFAll_RacingLevels.empty()) RacingLevels_Select(ListOFAll_RacingLevels.front().RaceID);
}

// The buttons and the panel are matched by RaceID alone, so the ids have to be unique. If two
// races shared one, both buttons would light up while the panel showed the first. An unknown id
// clears every highlight and leaves the panel as it is.
void MenuLevels_M::RacingLevels_Select(const std::string& _RaceID) {
    for (const auto& button : AllRacingLevelBtns_List) button->RaceBtn_Select(button->RaceID == _RaceID);
    const auto level = std::ranges::find(ListOFAll_RacingLevels, _RaceID, &CustomRace_Input::RaceID);
    if (level != ListOFAll_RacingLevels.end()) RacingLevelsInformation_Load(*level);
}

// Copies the race into the panel rather than keeping a reference to it. RacingLevelStartRaceBtn
// later starts the race from these copies, so a value that the start needs must be copied here
// too.
void MenuLevels_M::RacingLevelsInformation_Load(const CustomRace_Input& _RaceLvl) {
    RLevelInformation_Input& panel = *RLevelInfo_Script;
    panel.RaceID = _RaceLvl.RaceID;
    panel.RaceLaps = _RaceLvl.RaceLaps;
    panel.RaceAICount = _RaceLvl.RaceAICount;
    panel.RaceClass = _RaceLvl.RaceClass;
    panel.RaceDifficulty = _RaceLvl.RaceDifficulty;
    panel.RaceUseTire = _RaceLvl.RaceTireUse;
    panel.RiwardValue = _RaceLvl.RaceRiwardValue;
    panel.Title_Txt->setText(_RaceLvl.RaceName);
    panel.MapIcon->setSprite(_RaceLvl.RaceMap_Icon);
    panel.raceClass->setSprite(classBadge(_RaceLvl.RaceClass));
    // The cast comes before the division, so that whole numbers do not cut the fraction down to 0.
    panel.difficulty->setFill(float(_RaceLvl.RaceDifficulty) / mostDifficulty);
    panel.UseTireCount_Txt->setText(fmt::format("-{}", _RaceLvl.RaceTireUse));
    // Has to follow the assignment of RiwardValue above, because the coin prize is worked out from
    // it.
    panel.LevelRiwardsPack_LoadData();
}

void MenuLevels_M::RacingLevelStartRaceBtn() {
    if (!RLevelInfo_Script) return;
    const RLevelInformation_Input& panel = *RLevelInfo_Script;
    // A start that is not paid for ends here, before anything is handed over and before the scene
    // changes.
    if (!payForStart(panel.RaceUseTire)) return;
    // Written before the driving scene is loaded, so that the data is in place by the time that
    // scene starts.
    RacingLevelHandOff{.RaceID = panel.RaceID,
                       .laps = panel.RaceLaps,
                       .opponents = panel.RaceAICount,
                       .carClass = panel.RaceClass,
                       .upgradePercent = panel.RaceDifficulty * percentPerDifficulty,
                       .tireUse = panel.RaceUseTire}
        .write();
    Scene_Loading::LoadSceneStatic(sceneNames::driving);
}

void RacingLvlBtn_Input::OnRacingLvlBtn_Click() {
    playSfx(sfx::selectItemClick);
    levelsOf(*this).RacingLevels_Select(RaceID);
}

void RLevelInformation_Input::LevelStartRaceBtnAction() {
    levelsOf(*this).RacingLevelStartRaceBtn();
}

// Rebuilds the reward ladder and, from the steps reached on all its rewards together, works out
// the selected race's prize. It runs on every selection and after every collected reward.
void RLevelInformation_Input::LevelRiwardsPack_LoadData() {
    // The loop below adds to this member, so a count left from the previous call would be counted
    // twice.
    GeneralLevel = 0;
    MenuGame_M::ClearList(AllLevelRiwardBtns_List);
    for (int index = 0; const RaceRiwards_Input& riward : levelsOf(*this).ListOFAll_RaceRiwards) {
        auto& button = spawnItem(AllLevelRiwardBtns_List, *LevelRiwardBtns_Parrent, LevelRiwardBtn_Prefab,
                                 fmt::format("reward{}", index + 1));
        // LevelID counts from 0 and the label from 1: the first reward gets LevelID 0, the name
        // "reward1" and the text "1". The increment sits here, so the label must be set after it.
        button.LevelID = index++;
        button.ID_Txt->setText(std::to_string(index));
        button.RiwardType = riward.RiwardType;
        button.RiwardValue = riward.RiwardValue;
        // loadSteps needs LevelID and sets ItemModeID, which RiwardItemCollect_LoadData then
        // reads. The order of these two calls matters.
        GeneralLevel += button.loadSteps();
        button.RiwardItemCollect_LoadData();
    }

    // Below the maximum each reached step adds 2 percent. With 10 steps and a reward of 500 the
    // bonus is 20 percent, and the coins come to 500 * 20 / 100 + 500 = 600.
    const int bonusPercent = GeneralLevel < MaximumGeneralLevel ? 2 * GeneralLevel : 0;
    const float coins = float(RiwardValue) * bonusPercent / 100 + RiwardValue;
    RiwardValue_Txt->setText(groupedText(coins));

    // Splits the total into full rewards and the steps left over. If a reward had 5 steps, 7
    // reached steps would give level 1 and step 2.
    RiwardLevel = GeneralLevel / RaceRiwards_Input::steps;
    RiwardLevelStep = GeneralLevel % RaceRiwards_Input::steps;
    RacingPrize{coins, RiwardLevel, RiwardLevelStep}.write();
}

// Colours the step icons, sets ItemModeID and returns how many steps are reached. After the loop,
// reached holds the state of the last step, and that one alone decides whether the reward can be
// collected. The list must hold at least one icon, since back() is used on it.
int RaceRiwardItemBtn_Input::loadSteps() {
    int count = 0;
    bool reached = false;
    for (int step = 0; const auto& icon : CollectStep_Icons) {
        reached = RacingPrize::isReached(LevelID, step++);
        icon->setColor(reached ? CollectedColor : DefaultColor);
        count += reached;
    }
    // Overrides the colour from the loop: the last icon is not tinted but shown or hidden.
    CollectStep_Icons.back()->setColor(Color(1));
    CollectStep_Icons.back()->node().setShown(reached);
    const bool collected = prefs().get(keys::ladderRiwardCollected(LevelID)) == Flag::Yes;
    ItemModeID = !reached ? RiwardState::None : collected ? RiwardState::Collected : RiwardState::Ready;
    return count;
}

void RaceRiwardItemBtn_Input::RiwardItemCollect_LoadData() {
    const bool ready = ItemModeID == RiwardState::Ready;
    CollectItem_Btn->setSprite(ready ? ReadyCollectBg : ItemModeID == RiwardState::Collected ? CollectedBg : DefaultBg);
    collectedMark->setShown(ItemModeID == RiwardState::Collected);
    RiwardBgEffect_Icon->node().setShown(ready);
    // The list may be reloaded at any time, so a running turn is ended before a new one may begin.
    tween(RiwardBgEffect_Icon).stop();
    if (ready) tween(RiwardBgEffect_Icon).turn(360, 5s).ease(Ease::Linear).loop(Loop::Restart);

    // Without a description the icon and the text stay as they are. Coins show their amount by
    // name, anything else counts as one piece.
    if (const auto item = levelsOf(*this).describeRiward(RiwardType, RiwardValue)) {
        RiwardItem_Icon->setSprite(item->itemIcon);
        RiwardValue_Txt->setText(RiwardType == SLevelRiwardType::Coin ? item->itemName : "×1");
    }
}

void RaceRiwardItemBtn_Input::RiwardItemCollect_Action() {
    MenuLevels_M& levels = levelsOf(*this);
    if (ItemModeID == RiwardState::Collected) return levels.MGM_Script->refuse(texts::itemAlreadyReceived);
    if (ItemModeID != RiwardState::Ready) return;
    // The flag is set only if the reward was granted, so a failed grant leaves it ready for
    // another try.
    if (levels.grantRiward(RiwardType, RiwardValue)) prefs().set(keys::ladderRiwardCollected(LevelID), Flag::Yes);
    // Empties the list that holds this very button, so no member may be used after this call.
    levels.RLevelInfo_Script->LevelRiwardsPack_LoadData();
}

}  // namespace qv
