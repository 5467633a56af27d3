// The level manager during a race: the clock, the ranking and the finish.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "driving/race/player_name_input_ui.h"
#include "driving/race/race_track.h"
#include "driving/race/racing_ui_manager.h"
#include "driving/race/ranking_rows.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/race_texts.h"
#include "foundation/wallet/enc_val.h"

namespace qv {

// Runs from the callback given to countDown, so the time stored here leaves the countdown out of
// the race time.
void GPlayLevel_Manager::StartRace() {
    _IsRaceStarted = true;
    _IsRaceFinished = false;
    _RaceStartTime = world().time();
    logInfo("Race Started!");
}

void GPlayLevel_Manager::runRaceClock() {
    if (!isRaceOn()) return;
    // Measured from the start instead of summed frame by frame, so no rounding builds up. Once the
    // race is off, the last value stays and becomes the time on the results screen.
    _RaceTimer = static_cast<float>((world().time() - _RaceStartTime).count());
    RaceTimer_Txt->setText(TimerShowToST(_RaceTimer));
    UpdateRankings();
}

// Sorts the list itself, so afterwards its front is the leader. CheckIfPlayerWon and the podium
// rely on that order.
void GPlayLevel_Manager::UpdateRankings() {
    sortIntoRaceOrder(ListOf_AllRacerCars, [](const Ref<GRaceCar_Setup>& racer) { return racer->standing(); });
    // Rows are spawned only while there are fewer than cars, then reused by later calls. The size
    // is read after the push, so the first row's name ends in 1.
    while (PlayerPosition_List.size() < ListOf_AllRacerCars.size()) {
        Node& row = PlayerPositionS_Parrent->spawn(PlayerPosition_Prefab);
        PlayerPosition_List.push_back(row.get<RacerPositionBtn_Input>());
        row.setName(fmt::format("{}{}", row.name(), PlayerPosition_List.size()));
    }
    for (int place = 0; place < std::ssize(ListOf_AllRacerCars); ++place) {
        GRaceCar_Setup& racer = *ListOf_AllRacerCars[place];
        RacerPositionBtn_Input& row = *PlayerPosition_List[place];
        // Kept from 0 in both places; the texts below add 1.
        racer.currentPosition = row.PositionID = place;
        row.RacerID_txt->setText(std::to_string(place + 1));
        row.RacerIDType_txt->setText(CarPositionType(place + 1));
        row.RacerName_txt->setText(racer.RacerName);
        row.IsPlayer = racer.isPlayer;
        row.RacerPositionBtn_LoadValue();
    }
}

// Called when the first car completes its laps, whoever drives it. The ranking has to be refreshed
// before the mode's handler, which takes the car in front as the winner. A mode other than Story
// or Racing gets no results here.
void GPlayLevel_Manager::FinishRace() {
    _IsRaceStarted = false;
    _IsRaceFinished = true;
    logInfo("Race Finished!!!");
    BrakeAllRacersCars();
    UpdateRankings();
    const GameMode mode = handedOverMode();
    if (mode == GameMode::Story) Story_RaceFinished();
    if (mode == GameMode::Racing) Racing_RaceFinished();
}

void GPlayLevel_Manager::BrakeAllRacersCars() {
    for (const auto& racer : ListOf_AllRacerCars) racer->run(racer->BrakeCar(2s));
}

// Means something only after UpdateRankings has sorted the list. An empty field counts as not won.
bool GPlayLevel_Manager::CheckIfPlayerWon() const {
    return !ListOf_AllRacerCars.empty() && ListOf_AllRacerCars.front()->isPlayer;
}

void GPlayLevel_Manager::Story_RaceFinished() {
    showRaceResults();
    if (!CheckIfPlayerWon()) return;
    // The garage pays the reward, when it is collected.
    const GPlay_RaceSetup& race = *_CurrentRaceSetup;
    // These ids were written to the layout by Story_LoadData, so the win is saved for the level
    // that was loaded.
    const StoryLevelId level{race._ChapterID, race._ChapterLevelID};
    prefs().set(keys::storyLevelState(level), LevelState::Completed);
    prefs().set(keys::storyRaceWon(level, race._ChapterLevelRaceID), Flag::Yes);
}

// The prize was read from the hand-off in Racing_LoadData and kept since, so what is paid is what
// the level was loaded with. A lost race stops after the results and pays nothing.
void GPlayLevel_Manager::Racing_RaceFinished() {
    logInfo("Racing_RaceFinished");
    showRaceResults();
    if (!CheckIfPlayerWon()) return;
    // A racing level pays its coins at once. The win also climbs a step of the ladder, whose reward the garage hands
    // out once its last step is reached.
    prefs().set(keys::ladderStepReached(racingPrize.ladderRiward, racingPrize.ladderStep), Flag::Yes);
    EncVal::AdVal(racingPrize.coins);
}

void GPlayLevel_Manager::hideRaceSigns() {
    for (const auto& checkpoint : ListOf_AllCheckpoints) {
        checkpoint->IsCheckpointEnabled = false;
        checkpoint->CheckpointItems_Check();
    }
    // The player's car has no tag, hence the check.
    for (const auto& racer : ListOf_AllRacerCars)
        if (racer->RacePlayerName) racer->RacePlayerName->node().hide();
}

// Takes its time and order from _RaceTimer and the car list, so it has to follow the final
// UpdateRankings.
void GPlayLevel_Manager::showRaceResults() {
    const bool won = CheckIfPlayerWon();
    GPlay_Script->endDrive();
    hideRaceSigns();
    GPlay_Script->GPlayAnim_Script->RacingStateMenu_Close();
    RacingUIM_Script->RacingFinalUI_Active(won, _RaceTimer, ListOf_AllRacerCars, *_CurrentRaceSetup);
    playSfx(won ? sfx::levelWin : sfx::levelLose);
}

}  // namespace qv
