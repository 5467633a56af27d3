// The parking levels' share of the level selection.
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/culture.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/levels/menu_levels_m.h"
#include "garage/levels/parking_items.h"

namespace qv {

void MenuLevels_M::ParkingModes_Manager(LevelListCommand ID) {
    workList(ID, menus::parking, &MenuLevels_M::ParkingLevels_LoadData);
}

void MenuLevels_M::ParkingLevels_LoadData() {
    MenuGame_M::ClearList(AllParkingLevelBtns_List);
    // True at the start, so the first level is open from the beginning. After that it carries
    // whether the level before was completed: with the first completed and the second only
    // unlocked, the third is not unlocked.
    bool isEarned = true;
    for (int number = 1; const ParkingLevel_Input& level : ListOFAll_ParkingLevels) {
        const auto state = keys::parkingLevelState(level.StageName);
        if (isEarned) unlock(state);
        auto& button =
            spawnItem(AllParkingLevelBtns_List, *ParkingLevelBtns_Parrent, ParkingLevelBtn_Prefab, level.StageName);
        button.LevelID = level.StageName;
        button.LevelID_Txt->setText(std::to_string(number++));
        // Read after the unlock, so a level that has just been earned is drawn as open in the same
        // pass.
        button.ModeID = prefs().get(state);
        // Needs LevelID and ModeID, which are set just above.
        button.ParkingLevelBtn_LoadData();
        isEarned = button.ModeID == LevelState::Completed;
    }
    // Selecting reads the state from the buttons, so it has to wait until they are all built.
    if (!ListOFAll_ParkingLevels.empty()) ParkingLevels_Select(ListOFAll_ParkingLevels.front().StageName);
}

void MenuLevels_M::ParkingLevels_Select(const std::string& _LevelID) {
    CurrentParkingLvlID = _LevelID;
    bool isOpen = false;
    for (const auto& button : AllParkingLevelBtns_List) {
        button->SelectLevelBtn(button->LevelID == _LevelID);
        // Only the button with the chosen id can set this. If there is none, the level counts as
        // locked.
        isOpen |= button->LevelID == _LevelID && button->ModeID != LevelState::Locked;
    }
    const ParkingLevel_Input* level = FindPakingLvl_WithID(_LevelID);
    // An unknown id leaves the details panel as it was. ParkingLevel_StartBtn looks up the same id
    // and does nothing either.
    if (!level) return;

    const Cup best = prefs().get(keys::parkingCup(_LevelID));
    // Exactly one of these three is shown: the start button for an open level below gold, the
    // locked note for a closed level, the finished note for an open one with gold.
    ParkingLevelStartBtn->setShown(isOpen && best < Cup::Gold);
    parkingLockedNote->setShown(!isOpen);
    parkingFinishedNote->setShown(isOpen && best >= Cup::Gold);
    parkingNumber->setText(std::to_string(FindPakingLvlPosID_WithID(_LevelID) + 1));
    parkingCollisions->setText(std::to_string(level->Collisions));

    MenuGame_M::ClearList(AllParkingRiwardItems_List);
    // The order must follow ParkingRiwardType, because the row's index is cast to it.
    const std::pair<const char*, ParkingRewardTier> tiers[] = {
        {"bronze", level->Bronze}, {"silver", level->Silver}, {"gold", level->Gold}};
    for (int index = 0; const auto& [name, tier] : tiers) {
        auto& row = spawnItem(AllParkingRiwardItems_List, *ParkingRiwardItems_Parrent, ParkingRiwardItem_Prefab, name);
        row.RiwardType = static_cast<ParkingRiwardType>(index);
        row.RiwardTxt->setText(groupedText(tier._Riward));
        row.TimerTxt->setText(MenuGame_M::TimerShowToST(tier._Time));
        row.RiwardItem_LoadData();
        // The cup's number says how many tiers are won: a best of 2 completes rows 0 and 1 and
        // leaves row 2 open. The increment sits in the last use of the index, since the type above
        // needs the old value.
        row.RiwardItem_IsComplete(index++ < static_cast<int>(best));
    }
}

void MenuLevels_M::ParkingLevel_StartBtn() {
    const ParkingLevel_Input* level = FindPakingLvl_WithID(CurrentParkingLvlID);
    // The level is looked up before paying, so an unknown id costs no tyres. A refused payment in
    // turn leaves the hand-off keys unwritten.
    if (!level || !payForStart(ParkingLevelTireUse)) return;
    // Must precede the scene load, as the drive learns its level from these keys.
    ParkingLevelHandOff{*level, FindPakingLvlPosID_WithID(level->StageName)}.write();
    Scene_Loading::LoadSceneStatic(sceneNames::driving);
}

// The pointer leads into ListOFAll_ParkingLevels and is valid only while that vector is not
// resized. Null means no such level.
const ParkingLevel_Input* MenuLevels_M::FindPakingLvl_WithID(const std::string& id) const {
    const auto level = std::ranges::find(ListOFAll_ParkingLevels, id, &ParkingLevel_Input::StageName);
    return level == ListOFAll_ParkingLevels.end() ? nullptr : &*level;
}

int MenuLevels_M::FindPakingLvlPosID_WithID(const std::string& id) const {
    const ParkingLevel_Input* level = FindPakingLvl_WithID(id);
    // The vector is contiguous, so the distance from its first element is the index. As 0 is also
    // the first level's index, callers that must notice an unknown id check FindPakingLvl_WithID
    // first.
    return level ? static_cast<int>(level - ListOFAll_ParkingLevels.data()) : 0;
}

void ParkingLevelBtn_Input::LevelBtnClickAction() {
    playSfx(sfx::selectItemClick);
    levelsOf(*this).ParkingLevels_Select(LevelID);
}

void ParkingLevelBtn_Input::SelectLevelBtn(bool selected) {
    Select_Flow->setShown(selected);
    rectOf(node()).setScale(selected ? 1.08f : 1.f);
}

void ParkingLevelBtn_Input::ParkingLevelBtn_LoadData() {
    const bool locked = ModeID == LevelState::Locked;
    // The saved cup is read only for a completed level; in the other states the button shows none
    // as won.
    const Cup best = ModeID == LevelState::Completed ? prefs().get(keys::parkingCup(LevelID)) : Cup::None;
    // The clamp keeps a stored value within the four backgrounds below.
    const int won = std::clamp(static_cast<int>(best), 0, 3);
    Bg_Image->setSprite(locked ? Lock_Bg : std::array{Default_Bg, Bronze_Bg, Silver_Bg, Gold_Bg}[won]);
    lock->setShown(locked);
    for (int index = 0; const auto& cup : {BronzeCup_Icon, SilverCup_Icon, GoldCup_Icon}) {
        cup->node().setShown(!locked);
        // With won at 2, the icons at 0 and 1 get the active colour and the gold one at 2 does
        // not.
        cup->setColor(index++ < won ? ActiveColor : DeActiveColor);
    }
}

void ParkingRiwardItem_Input::RiwardItem_IsComplete(bool complete) {
    RirwardItem->setShown(!complete);
    IsComplete->setShown(complete);
}

void ParkingRiwardItem_Input::RiwardItem_LoadData() {
    // RiwardType must be set before this call, as ParkingLevels_Select does. It indexes three
    // pictures without a bounds check.
    const int index = static_cast<int>(RiwardType);
    BgImage->setSprite(std::array{BronzeBg, SilverBg, GoldBg}[index]);
    cup->setSprite(cupPictures[index]);
}

}  // namespace qv
