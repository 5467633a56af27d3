// The hub's say over the city's traffic.
#include "driving/hub/gplay_manager.h"
#include "foundation/levels/hand_off.h"
#include "vehicle/traffic/traffic.h"

namespace qv {

// Asking for traffic has an effect only in free drive; in any other mode the spawner is hidden
// even when active is true.
void GPlay_Manager::SetTraffic_Active(bool active) {
    if (Traffic_Spawner) Traffic_Spawner->node().setShown(active && handedOverMode() == GameMode::FreeDrive);
}

void GPlay_Manager::SetTraffic_Density(int Value) {
    if (Traffic_Spawner) Traffic_Spawner->maxActiveVehicles = std::clamp(Value, 0, Traffic::densest);
}

}  // namespace qv
