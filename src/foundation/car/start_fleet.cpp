/*
 * Keeps one Fleet in the world's root and gives it two callbacks that read the saved keys at each
 * call; a test drive also makes fuel free.
 */
#include "foundation/car/start_fleet.h"

#include "engine/core/world.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "vehicle/fleet.h"

namespace qv {
namespace {

struct FleetKeeper : Component {
    Fleet fleet;
};

}  // namespace

void startFleet() {
    if (Fleet::exists()) return;
    world().root().add<FleetKeeper>();
    fleet().isFuelFree = [] { return prefs().get(keys::unlimitedFuel) == Allowance::Unlimited || TestDrive::isOn(); };
    fleet().isDamageOff = [] { return prefs().get(keys::unlimitedDamage) == Allowance::Unlimited; };
}

}  // namespace qv
