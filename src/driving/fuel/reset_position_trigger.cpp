/*
 * Hands the zone's reset point to the car of a Player visitor, and in an automatic zone then asks
 * the hub for a reset at once.
 */
#include "driving/fuel/reset_position_trigger.h"

#include "driving/hub/gplay_manager.h"
#include "engine/core/world.h"
#include "engine/physics/trigger.h"
#include "foundation/car/car_db_input.h"

namespace qv {

void ResetPosition_Trigger::onCreate() {
    node().get<Trigger>()->entered.connect(*this, [this](Node& visitor) { receive(visitor); });
}

void ResetPosition_Trigger::receive(Node& visitor) {
    if (visitor.tag() != "Player") return;
    // Must come before the reset below, which reads this location. A zone without a point of its
    // own leaves the last one in force.
    if (SpwanPos) visitor.findAbove<CarDB_Input>()->ResetPos_Location = SpwanPos;
    if (IsAutoResetPos) world().find<GPlay_Manager>()->ResetPosition_Action();
}

}  // namespace qv
