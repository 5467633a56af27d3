/*
 * Ends a parking level: turns the run's time and collision count into a cup, shows the outcome and
 * pays for any improvement. ParkingFinalUI_Active drives it, asking cupFor for the cup and closing
 * with award, which compares it with the cup saved under the level's name. Both lean on the
 * numeric order of Cup, from None up to Gold, and the same number picks the screen's look. The
 * results buttons then lead to a restart or back to the garage.
 */
#include "driving/parking/parking_ui_manager.h"

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/parking/park_cup_time_input.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/wallet/enc_val.h"

namespace qv {
namespace {

/// The best first.
std::array<std::pair<Cup, ParkingRewardTier>, 3> tiersOf(const ParkingLevel_Input& level) {
    return {{{Cup::Gold, level.Gold}, {Cup::Silver, level.Silver}, {Cup::Bronze, level.Bronze}}};
}

}  // namespace

Cup ParkingUI_Manager::cupFor(float seconds, const ParkingLevel_Input& level) const {
    if (Park_CurrentCollision > Park_MaxCollision) return Cup::None;
    // Relies on the order of tiersOf: the first limit that is met wins, so a worse cup in front
    // would hide a better one.
    for (const auto& [cup, tier] : tiersOf(level))
        if (seconds <= tier._Time) return cup;
    return Cup::None;
}

void ParkingUI_Manager::ParkingFinalUI_Active(float FinishTimer, const ParkingLevel_Input& CurrentLevelData) {
    GPlayLvlM_Script->GPlay_Script->GPlayAnim_Script->ParkingFinishMenu_Open();
    const Cup cup = cupFor(FinishTimer, CurrentLevelData);
    const bool isWin = cup != Cup::None;
    playSfx(isWin ? sfx::levelWin : sfx::levelLose);
    RestartLvl_Btn->setShown(!isWin);
    NextLvl_Btn->setShown(isWin);
    wear(ListOF_ParkingUI[static_cast<int>(cup)]);
    ParkTimer_txt->setText(TimerShowToST(FinishTimer));
    ParkCollision_txt->setText(collisionsText());
    // Has to come before the assignment below, which replaces the references to the rows of an
    // earlier showing.
    GPlay_Manager::ClearList(ParkCupRanks_List);
    ParkCupRanks_List = ParkCupTime_Input::spawnRows(*ParkCupRanks_Parrent, ParkCupRank_Prefab, CurrentLevelData);
    award(cup, CurrentLevelData);
}

void ParkingUI_Manager::award(Cup cup, const ParkingLevel_Input& level) {
    // A stored value below None is raised to None. Otherwise a lost run would count as a new cup
    // and mark the level Completed.
    const Cup saved = std::max(prefs().get(keys::parkingCup(level.StageName)), Cup::None);
    logInfo("newCup: {} savedCup: {}", static_cast<int>(cup), static_cast<int>(saved));
    RiwardItem->setShown(cup > saved);
    if (cup <= saved) return;

    float coins = 0;
    // Pays the tiers above the saved cup up to the new one. With Bronze saved and Gold won, Silver
    // and Gold are added up; from None, all three are.
    for (const auto& [each, tier] : tiersOf(level))
        if (saved < each && each <= cup) coins += tier._Riward;
    prefs().set(keys::parkingLevelState(level.StageName), LevelState::Completed);
    // Once this is saved, an equal or worse run returns early above and is paid nothing.
    prefs().set(keys::parkingCup(level.StageName), cup);
    EncVal::AdVal(coins);
    RiwardTitle_txt->setText(groupedText(coins));
    logInfo("NewCup : {} Riward: {:.0f} Colleted!", static_cast<int>(cup), coins);
}

void ParkingUI_Manager::ParkingFinalUIBtns_Manager(ResultsCommand ID) {
    switch (ID) {
        case ResultsCommand::Garage: return Scene_Loading::LoadSceneStatic(sceneNames::garage);
        case ResultsCommand::Restart: return GPlayLvlM_Script->GPlay_Script->restartForTires(restartTires);
        case ResultsCommand::NextLevel:
            ListToReopen::askParkingList();
            return Scene_Loading::LoadSceneStatic(sceneNames::garage);
    }
}

}  // namespace qv
