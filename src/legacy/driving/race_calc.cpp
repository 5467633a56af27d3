/*
 * Turns the checkpoints that cars drive through into laps, and guides the player to the next one.
 * A trigger marks itself in the car's ListOfWayPointPass and moves CurrentWaypoint on; the last
 * trigger also has the car check its lap. The lap that reaches the track's MaxLap is reported to
 * the level manager, which decides the race. Each late frame refreshes the distance that the
 * ranking compares, and the player's sign.
 */
#include "legacy/driving/race_calc.h"

#include <algorithm>

#include "driving/race/player_name_input_ui.h"
#include "engine/core/log.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/gameplay_level_manager.h"

namespace qv {
namespace {

/// 0 at 0, 1 at 1, flat at both ends.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void Checkpoint_Trigger::HandleTriggerEnter(Node& visitor) {
    Car_RaceCalc* car = visitor.findAbove<Car_RaceCalc>();
    if (!car) return;
    CurrentCar = car->CurrentCar;
    std::vector<bool>& passed = car->ListOfWayPointPass;
    // The list has no entries until SetArrayLength has run, so until then no checkpoint counts.
    if (CheckpointID < 0 || CheckpointID >= std::ssize(passed)) return;
    // With passes {1, 1, 0, 0}, entering checkpoint 3 is a skip because 2 is still open. Entering
    // 1 again leaves CurrentWaypoint at 2, as only a first pass moves it on.
    if (CheckpointID == 0 || passed[CheckpointID - 1]) {
        if (!passed[CheckpointID]) ++car->CurrentWaypoint;
        passed[CheckpointID] = true;
    } else {
        logInfo("Car skipped a checkpoint!");
    }
    car->Current_CheckPointName();
    if (CheckpointID + 1 == std::ssize(passed)) car->CheckLapsAndReset();
}

void Checkpoint_Trigger::setSignShown(bool shown) {
    if (CheckpointName) CheckpointName->setShown(shown);
    if (Gate) Gate->setShown(shown);
}

void Car_RaceCalc::SetArrayLength(int newLength) {
    ListOfWayPointPass.assign(std::max(newLength, 0), false);
}

bool Car_RaceCalc::isPlayer() const {
    return CurrentCar && CurrentCar->tag() == "Player";
}

void Car_RaceCalc::Current_CheckPointName() {
    if (!isPlayer() || CurrentCheckpoints.empty()) return;
    for (const Ref<Checkpoint_Trigger>& checkpoint : CurrentCheckpoints)
        if (checkpoint) checkpoint->setSignShown(false);
    // Once the race is decided, nothing points the way any more.
    if (Gameplay_LManager && Gameplay_LManager->IsAllLevelComplete) return;
    // At the finish line CurrentWaypoint equals the number of checkpoints until the lap is reset,
    // so the sign goes to checkpoint 0, the first of the next lap.
    const int next = CurrentWaypoint < std::ssize(CurrentCheckpoints) ? CurrentWaypoint : 0;
    if (const Ref<Checkpoint_Trigger>& checkpoint = CurrentCheckpoints[next]) checkpoint->setSignShown(true);
}

void Car_RaceCalc::CheckLapsAndReset() {
    // An empty list would pass this test and count a lap; the trigger's range check keeps that
    // from happening.
    if (!std::ranges::all_of(ListOfWayPointPass, std::identity())) return;
    CurrentWaypoint = 0;
    ++Laps;
    SetArrayLength(static_cast<int>(ListOfWayPointPass.size()));
    if (!Gameplay_LManager) return;
    const Race_Setup* track = Gameplay_LManager->currentTrack();
    // A car that coasts over the line after the race was decided has not won it.
    if (!track || Laps != track->MaxLap || Gameplay_LManager->IsAllLevelComplete) return;
    logInfo("Player Lap Complete!");
    // Opponents get here too. The flag and the winner must be set before the call, which returns
    // at once without the flag and compares the winner's ID.
    Gameplay_LManager->IsStroryLevelComplete = true;
    Gameplay_LManager->WinnedPlayerID = PlayerID;
    Gameplay_LManager->CompleteMission_Check();
}

void Car_RaceCalc::onStart() {
    Current_CheckPointName();
}

void Car_RaceCalc::onLateFrame() {
    if (CurrentCheckpoints.empty() || !CurrentCar) return;
    // Heading for the finish line, a car keeps the distance it had: two such cars keep their order.
    if (CurrentWaypoint + 1 < std::ssize(CurrentCheckpoints) && CurrentCheckpoints[CurrentWaypoint])
        DistanceToCheckpoint =
            glm::distance(CurrentCar->worldPosition(), CurrentCheckpoints[CurrentWaypoint]->node().worldPosition());
    turnNameTag();
    guidePlayer();
}

void Car_RaceCalc::turnNameTag() {
    if (PlayerName_Script && MainCamera && !isPlayer()) PlayerName_Script->showTo(*MainCamera);
}

void Car_RaceCalc::guidePlayer() {
    constexpr float sinksOver = 120, sinksBy = 10;    ///< Metres: the sign comes down as the car comes near,
    constexpr float fadedWithin = 5, fadesOver = 15;  ///< and fades out over the last metres.
    if (!isPlayer()) return;
    // onLateFrame has already returned on an empty list, so the upper bound is at least 0.
    const int next = std::clamp(CurrentWaypoint, 0, static_cast<int>(CurrentCheckpoints.size()) - 1);
    Checkpoint_Trigger* checkpoint = CurrentCheckpoints[next].get();
    if (!checkpoint) return;
    const float d = glm::distance(CurrentCar->worldPosition(), checkpoint->node().worldPosition());
    if (Node* sign = checkpoint->CheckpointName.get()) {
        // At 120 metres or more the sign floats at its full height; at 60 it is 5 metres lower, at
        // 0 it is 10 lower.
        const float near = smooth(std::min(d / sinksOver, 1.f));
        Vec3 position = sign->worldPosition();
        position.y = checkpoint->node().worldPosition().y + checkpoint->signHeight - (1 - near) * sinksBy;
        sign->setWorldPosition(position);
    }
    // The alpha is 1 from 20 metres away, 0.5 at 12.5 and 0 from 5 metres on.
    if (checkpoint->CheckpointName_Group)
        checkpoint->CheckpointName_Group->setAlpha(smooth(std::clamp((d - fadedWithin) / fadesOver, 0.f, 1.f)));
    if (checkpoint->Distance_txt)
        checkpoint->Distance_txt->setText(texts::metres + Shaped(std::to_string(static_cast<int>(d))));
}

}  // namespace qv
