/*
 * Shows the saved story progress on the parts of the story screen and passes clicks on to
 * MenuLevels_M, which they reach through levelsOf. The owner fills in ids, states and rewards
 * first and calls the load methods afterwards, since these draw from those fields and from the
 * preferences. Collecting a reward writes its new state and then has the whole screen rebuilt.
 */
#include "garage/levels/story_items.h"

#include "foundation/audio/audio_manager.h"
#include "garage/levels/menu_levels_m.h"

namespace qv {

void LevelChapter_M::LevelChapter_ZoneCheck() {
    for (int level = 0; ChapterLevels_Input & entry : ListOf_Levels)
        entry.IsComplete = prefs().get(keys::storyLevelState({ChapterID, level++})) == LevelState::Completed;
    // Levels share a zone in pairs, 0 with 1 and 2 with 3, and the even one holds its image. With
    // five levels the last has no partner and is skipped. Writing level + 1 on the left avoids
    // size() - 1, which would wrap around for an empty list.
    for (size_t level = 0; level + 1 < ListOf_Levels.size(); level += 2) {
        const bool bothDone = ListOf_Levels[level].IsComplete && ListOf_Levels[level + 1].IsComplete;
        ListOf_Levels[level].ListOf_ChapterZone->setColor(bothDone ? ZoneComColor : ZoneDefColor);
    }
}

void SLevelBtn_Input::SLevelBtnClickAction() {
    playSfx(sfx::selectItemClick);
    levelsOf(*this).StoryChaptersLevelSelect(id);
}

void SLevelBtn_Input::SelectSLevelBtn(bool selected) {
    for (const auto& ring : Select_Flow) ring->setShown(selected);
    rectOf(node()).setScale(selected ? 1.1f : 1.f);
}

void SLevelBtn_Input::LoadLevelBtnData() {
    LevelNormal_Obj->setShown(!IsBoss);
    LevelBoss_Obj->setShown(IsBoss);
    // Both looks get their marks, although only one of them is visible, so IsBoss need not be
    // asked again.
    for (const auto& mark : {LevelN_IsComplete, LevelB_IsComplete})
        mark->setShown(LevelModeID == LevelState::Completed);
    for (const auto& mark : {LevelN_IsLocked, LevelB_IsLocked}) mark->setShown(LevelModeID == LevelState::Locked);

    // One uncollected reward among the races is enough for the warning.
    bool riwardWaits = false;
    for (int race = 0; race < std::ssize(RaceCompleteStep); ++race) {
        RaceCompleteStep[race]->setShown(prefs().get(keys::storyRaceWon(id, race)) == Flag::Yes);
        riwardWaits |= prefs().get(keys::storyRiwardState(id, race)) == RiwardState::Ready;
    }
    WarningIcon->setShown(riwardWaits);
}

void SLevelInformation_Input::LevelRaceBtnAction() {
    levelsOf(*this).ChaptersLevelStartRaceBtn(id, RaceID);
}

void LevelRaceItem_Input::LevelRaceItem_LoadData() {
    const bool ready = ItemModeID == RiwardState::Ready, collected = ItemModeID == RiwardState::Collected;
    // Only Ready and Collected index the sprites by their value; any other state takes the first
    // sprite.
    background->setSprite(BgItem_Sprites[ready || collected ? static_cast<int>(ItemModeID) : 0]);
    Title_Txt->node().setShown(!ready);
    for (const auto& part : {IsCollected, LevelAI, LevelLaps}) part->setShown(!ready);
    CollectBtn->setShown(ready);
    IsCollected_On->setShown(collected);
    IsCompleteText->setShown(collected);
    RiwardsItem->setShown(!collected);
    showRiward();
}

void LevelRaceItem_Input::showRiward() {
    // Whatever is neither a car nor a box is shown as coins.
    const Ref<Image> icon = RiwardType == SLevelRiwardType::Car   ? CarRiward
                            : RiwardType == SLevelRiwardType::Box ? BoxRiward
                                                                  : CoinRiward;
    for (const auto& each : {CarRiward, CoinRiward, BoxRiward}) each->node().setShown(each == icon);
    if (const auto item = levelsOf(*this).describeRiward(RiwardType, RiwardValue)) {
        icon->setSprite(item->itemIcon);
        RiwardValue_Txt->setText(item->itemName);
    }
}

void LevelRaceItem_Input::LevelRaceItem_CollectRiward() {
    const auto state = keys::storyRiwardState(id, RaceID);
    // A second click finds the state Collected and stops here, so a reward is granted once.
    if (prefs().get(state) != RiwardState::Ready) return;
    MenuLevels_M& levels = levelsOf(*this);
    if (levels.grantRiward(RiwardType, RiwardValue)) prefs().set(state, RiwardState::Collected);
    // The reload clears the race items, this one included, so it has to stay the last statement.
    levels.StoryChaptersLevel_Load();
}

}  // namespace qv
