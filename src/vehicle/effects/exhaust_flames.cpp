/*
 * Runs two independent sets of jets through the same burn: nitro for as long as the engine boosts,
 * and backfire until a time that the engine's signal sets. Jets are spawned on the first burn and
 * then kept, stopped, for the next.
 */
#include "vehicle/effects/exhaust_flames.h"

#include "engine/core/world.h"

namespace qv {
namespace {

constexpr Seconds backfireLength = 0.14s, hueCycle = 2s;
constexpr Color blueFlame = rgb(0x3f8cff), redFlame = rgb(0xff3320), orangeFlame = rgb(0xff9030);

Color nitroColor(int CurrentNosID) {
    // The hue goes round once in 2 seconds: at 2.5 seconds it is 0.25.
    if (CurrentNosID == 2) return fromHsv(static_cast<float>(std::fmod(world().time() / hueCycle, 1)), 0.85f, 1);
    return CurrentNosID == 1 ? redFlame : blueFlame;
}

}  // namespace

ExhaustFlames::ExhaustFlames(Vehicle& car, std::vector<Ref<Node>> exhausts)
    : car_(car), exhausts_(std::move(exhausts)) {
    // A new backfire moves the end and does not add to it: shots at 1.0 and 1.1 seconds burn until
    // 1.24.
    car.engine.backfired.connect(*this, [this] { backfireEnd_ = world().time() + backfireLength; });
}

void ExhaustFlames::onFrame() {
    burn(nitro_, car_.engine.isBoosting(), nitroColor(car_.features.CurrentNosID));
    burn(backfire_, world().time() < backfireEnd_, car_.features.CurrentFlameID == 1 ? blueFlame : orangeFlame);
}

void ExhaustFlames::burn(Flames& flames, bool burning, Color color) {
    const bool wasBurning = std::exchange(flames.burning, burning);
    // The first frame after burning still passes, since it must stop the jets.
    if (!burning && !wasBurning) return;
    if (!wasBurning && flames.jets.empty()) make(flames);
    for (const Ref<Particles>& jet : flames.jets) {
        jet->setPlaying(burning);
        jet->look.color = color;
        jet->carriedVelocity = car_.body().velocity();
    }
}

void ExhaustFlames::make(Flames& flames) {
    const auto* hub = world().find<CarEffectTemplates>();
    // The jets stay empty, so the next burn tries again.
    if (!hub) return;
    for (const Ref<Node>& exhaust : exhausts_)
        flames.jets.emplace_back(exhaust->spawn(hub->*flames.recipe).get<Particles>());
}

}  // namespace qv
