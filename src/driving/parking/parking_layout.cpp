/*
 * Turns the comings and goings of the car's sensor at each bay trigger into a flag, then has the
 * level manager look at all the bay's sensors again.
 */
#include "driving/parking/parking_layout.h"

#include "driving/hub/gplay_level_manager.h"
#include "engine/physics/trigger.h"

namespace qv {

void ParkTrigger::onCreate() {
    Trigger& trigger = *node().get<Trigger>();
    trigger.entered.connect(*this, [this](Node& visitor) { notice(visitor, true); });
    trigger.exited.connect(*this, [this](Node& visitor) { notice(visitor, false); });
}

void ParkTrigger::notice(const Node& visitor, bool isInside) {
    if (visitor.tag() != carSensorTag) return;
    // Stored before the level is told, because Parking_TriggerCheck reads this flag.
    EnterTrigger = isInside;
    tellLevel();
}

void GPlay_ParkTrigger::tellLevel() {
    ParkingSetup_Script->GPlayLevelM_Script->Parking_TriggerCheck();
}

}  // namespace qv
