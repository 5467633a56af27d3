/*
 * Links checkpoint volumes to the race rules: a Trigger's signal reaches HandleTriggerEnter, which
 * finds the racer that the visitor belongs to and reports the checkpoint's index to it.
 */
#include "driving/race/race_track.h"

#include "driving/race/grace_car_setup.h"
#include "engine/physics/trigger.h"

namespace qv {

void RaceCheckpoint_Trigger::HandleTriggerEnter(Node& Collision) {
    if (auto* racer = Collision.findAbove<GRaceCar_Setup>()) racer->OnCheckpointPassed(CheckPointIndex);
}

void RaceCheckpoint_Trigger::CheckpointItems_Check() {
    for (const Ref<Node>& item : ListOf_CheckPointItems) item->setShown(IsCheckpointEnabled);
}

void TriggerCollider::onCreate() {
    node().get<Trigger>()->entered.connect(*this,
                                           [this](Node& visitor) { _TriggerScript->HandleTriggerEnter(visitor); });
}

void GPlay_RaceSetup::onCreate() {
    // Numbers follow the list, because racers use them both as the passing order and as indices
    // into it.
    for (int index = 0; const auto& checkpoint : Checkpoints) checkpoint->CheckPointIndex = index++;
}

}  // namespace qv
