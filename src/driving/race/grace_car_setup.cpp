/*
 * Follows one car through the race: checkpoint triggers report to OnCheckpointPassed, which
 * advances the expected checkpoint and, when that wraps to 0, completes a lap. Completing the last
 * lap ends the race for the whole field through the level manager. Between those events onFrame
 * refreshes the distance that the ranking compares, and the name tag. Shared displays, such as the
 * lap counter and the checkpoint signs, are written for the player's car alone.
 */
#include "driving/race/grace_car_setup.h"

#include "driving/hub/gplay_level_manager.h"
#include "driving/race/braking.h"
#include "driving/race/player_name_input_ui.h"
#include "driving/race/race_track.h"
#include "engine/core/log.h"
#include "foundation/texts.h"
#include "vehicle/opponent_driver.h"
#include "vehicle/vehicle.h"

namespace qv {

void GRaceCar_Setup::onStart() {
    UpdateLapProgressUI();
    CheckAllCheckpointActive();
    LoadRaceNameAndProfile();
}

void GRaceCar_Setup::onFrame() {
    if (hasFinished) return;
    UpdateDistanceToNextCheckpoint();
    UpdateProfileUI();
}

// The first call clears the start-line flag whichever checkpoint it reports, even before the race
// is on. With 5 checkpoints, a first report of 4 is swallowed, while a first report of 0 goes on
// to the normal checks.
void GRaceCar_Setup::OnCheckpointPassed(int checkpointIndex) {
    // The grid stands behind the finish line, and crossing that on the way out is no wrong pass.
    if (std::exchange(isBehindStartLine_, false) && checkpointIndex == TotalCheckPoints - 1) return;
    if (!GPlayLevelM_Script->isRaceOn()) return;
    if (checkpointIndex != currentCheckpoint) {
        if (isPlayer) logWarning("Wrong Checkpoint! Expected: {}, Got: {}", currentCheckpoint, checkpointIndex);
        return;
    }
    currentCheckpoint = (currentCheckpoint + 1) % TotalCheckPoints;
    // Has to precede completeLap: on the last lap that leads to hideRaceSigns, and a later refresh
    // would show the player's next checkpoint again.
    CheckAllCheckpointActive();
    if (currentCheckpoint == 0) completeLap();
}

void GRaceCar_Setup::completeLap() {
    // Raised before FinishRace, whose ranking then puts the finisher ahead on laps before the
    // winner is read.
    ++currentLap;
    UpdateLapProgressUI();
    hasFinished = currentLap >= TotalLaps;
    if (hasFinished) GPlayLevelM_Script->FinishRace();
    GPlayLevelM_Script->UpdateRankings();
}

Routine GRaceCar_Setup::BrakeCar(Seconds duration) {
    // The opponent's driver and the car's controls are switched off first, so that neither works
    // against the braking.
    if (auto* driver = node().get<OpponentDriver>()) driver->setEnabled(false);
    Vehicle& car = *node().get<Vehicle>();
    car.canControl = false;
    co_await brakeToStand(node(), duration, Braking{});
    // Y is not pinned, so the car can still settle vertically.
    car.body().freeze({.x = true, .z = true});
}

void GRaceCar_Setup::UpdateLapProgressUI() {
    if (!isPlayer) return;
    // Counts the lap under way, so a race of 3 starts at 1/3. After the last lap currentLap is 3,
    // and the minimum keeps the text at 3/3 instead of 4/3.
    GPlayLevelM_Script->RaceLaps_Txt->setText(fmt::format("{}/{}", std::min(currentLap + 1, TotalLaps), TotalLaps));
}

void GRaceCar_Setup::CheckAllCheckpointActive() {
    const auto& checkpoints = GPlayLevelM_Script->ListOf_AllCheckpoints;
    // Every car needs this count, for the wrap in OnCheckpointPassed. The signs below are shared
    // by all cars, so an opponent must not switch them to its own next checkpoint.
    TotalCheckPoints = static_cast<int>(checkpoints.size());
    if (!isPlayer) return;
    for (const auto& checkpoint : checkpoints) {
        checkpoint->IsCheckpointEnabled = checkpoint->CheckPointIndex == currentCheckpoint;
        checkpoint->CheckpointItems_Check();
    }
}

void GRaceCar_Setup::LoadRaceNameAndProfile() {
    if (!RacePlayerName) return;
    RacePlayerName->PlayerName_Txt->setText(RacerName);
    RacePlayerName->PayerProfile->setSprite(RacerAvatar);
}

void GRaceCar_Setup::UpdateDistanceToNextCheckpoint() {
    constexpr float arrivedWithin = 5;  ///< Metres.
    const auto& checkpoints = GPlayLevelM_Script->ListOf_AllCheckpoints;
    if (checkpoints.empty()) return;
    const auto distanceTo = [&](int index) {
        return glm::distance(node().worldPosition(), checkpoints[index]->node().worldPosition());
    };
    // Wraps round the circuit: with 5 checkpoints and 4 to pass next, this is 0.
    nextCheckpointIndex = (currentCheckpoint + 1) % static_cast<int>(checkpoints.size());
    distanceToNextCheckpoint = distanceTo(nextCheckpointIndex);
    if (!isPlayer) return;
    // The player reads the distance to the checkpoint to pass next, not the one used for ranking.
    // It reaches 0 early: 30.7 metres shows 25, and anything within 5 shows 0.
    const int metres = static_cast<int>(std::max(distanceTo(currentCheckpoint) - arrivedWithin, 0.f));
    checkpoints[currentCheckpoint]->CheckpointDistance_Txt->setText(texts::metres + Shaped(std::to_string(metres)));
}

void GRaceCar_Setup::UpdateProfileUI() {
    if (!RacePlayerName) return;
    RacePlayerName->PlayerPosition_Txt->setText(std::to_string(currentPosition + 1));
    if (MainCamera) RacePlayerName->showTo(*MainCamera);
}

}  // namespace qv
