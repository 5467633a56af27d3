/*
 * Times the strobes by the world's clock, so that cars flash together.
 */
#include "vehicle/effects/police_light.h"

#include "engine/core/world.h"

namespace qv {
namespace {

void flash(const std::vector<Ref<Glow>>& lamps, bool on) {
    // Lamps light five times faster than they fade: a frame of 0.02 seconds lights them fully but
    // dims them by a fifth.
    const float share = clamp01(world().frameTime() * (on ? 50.f : 10.f));
    for (const Ref<Glow>& lamp : lamps) lamp->color.a = glm::mix(lamp->color.a, on ? 1.f : 0.f, share);
}

}  // namespace

void Police_Light::onFrame() {
    if (!IsActiveLights) return;
    const double time = world().time().count();
    // One step of 0.05 seconds in three is lit.
    const bool tick = static_cast<long>(time * 20) % 3 == 0;
    const bool redsTurn = tick && static_cast<long>(time) % 2 == 0;
    flash(RedLights, redsTurn);
    if (!redsTurn) flash(BlueLights, tick);
}

}  // namespace qv
