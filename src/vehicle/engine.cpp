/*
 * Turns the driver's demand into torque at the clutch, one physics step at a time. In step() fuel
 * goes first, because running dry stops the engine and must cut nitro and throttle in that same
 * step. Nitro and revs follow, and the torque is then worked out from the new boosting_ and revs_.
 * Revs are shares of the highest, and torque is a share of engineTorque until the last line of
 * step().
 */
#include "vehicle/engine.h"

#include <algorithm>

#include "engine/core/world.h"
#include "vehicle/fleet.h"

namespace qv {
namespace {

constexpr float dt = World::physicsStep;

// Revs, as shares of the highest.
constexpr float peakRevs = 0.7f;
constexpr float launchRevs = 0.45f;  ///< The clutch slips to keep them, at full throttle.
constexpr float limiterBand = 0.03f;
constexpr float backfireRevs = 0.65f;

// Shares of the peak torque.
constexpr float engineBraking = 0.25f;
constexpr float turboGain = 0.15f;
constexpr float nitroGain = 0.7f;

constexpr float nitroOverrev = 0.06f;  ///< Share by which nitro lifts the rev limit, and so the top speed.
constexpr float nitroBurnTime = 4, nitroRefillTime = 20;  ///< Seconds for a whole bottle.
constexpr float leastNitro = 0.2f;                        ///< Needed to light it.

float torqueCurve(float revs) {
    // Gives 1 at 0.7 of the highest revs, about 0.46 at none and 0.9 at the highest.
    return std::max(1 - 1.1f * (revs - peakRevs) * (revs - peakRevs), 0.f);
}

}  // namespace

CarEngine::CarEngine(const VehicleTuning& tuning)
    : engineTorque(tuning.torque),
      fuelTankCapacity(tuning.fuelTankCapacity),
      fuelTank(tuning.fuelTankCapacity),
      idleRevs_(tuning.idleRpm / tuning.maxRpm),
      maxRpm_(tuning.maxRpm),
      fuelUse_(tuning.fuelUse) {}

bool CarEngine::hasFuel() const {
    return fuelTank > 0 || !useFuel || fleet().isFuelFree();
}

void CarEngine::start() {
    if (engineRunning || !hasFuel()) return;
    engineRunning = true;
    started();
}

float CarEngine::step(const Demand& demand, const VehicleFeatures& features) {
    burnFuel();
    feedNitro(features.useNOS && engineRunning && demand.boost && demand.throttle > 0.1f);
    turn(demand);

    const float limit = 1 + limiterBand / 2 + (boosting_ ? nitroOverrev : 0);
    // Fades the throttle out over a band instead of cutting it at once. Without nitro the limit is
    // 1.015, so wheel revs of 0.985 still get all of it, 1.0 half and 1.015 nothing.
    const float limiter = clamp01((limit - demand.wheelRevs * demand.coupling) / limiterBand);
    const float throttle = engineRunning && !demand.shifting ? demand.throttle : 0;
    load_ = throttle * limiter;
    turbo_ = moveToward(turbo_, features.useTurbo ? throttle * clamp01(revs_ / peakRevs) : 0, 2 * dt);

    // exchange() stores the new state and returns the old one, so this is true for just the one
    // step in which the throttle falls to half or less. A gear change zeroes the throttle and so
    // counts too.
    const bool lifted = std::exchange(underLoad_, throttle > 0.5f) && !underLoad_;
    if (lifted && features.useExhaustFlame && engineRunning && revs_ > backfireRevs) backfired();

    const float gain = 1 + turboGain * turbo_ + (boosting_ ? nitroGain : 0);
    // Takes the sign of the wheel revs, so it opposes rolling either way. Coasting at 0.8 gives
    // -0.2 of engineTorque.
    const float drag = engineBraking * (1 - load_) * std::clamp(demand.wheelRevs, -1.f, 1.5f);
    return engineTorque * demand.coupling * (load_ * torqueCurve(revs_) * gain - drag);
}

void CarEngine::burnFuel() {
    if (!engineRunning) return;
    if (useFuel && !fleet().isFuelFree())
        fuelTank = std::clamp(fuelTank - fuelUse_ * revs_ * dt, 0.f, fuelTankCapacity);
    if (!hasFuel()) stop();
}

void CarEngine::turn(const Demand& demand) {
    const float free = glm::mix(idleRevs_, 0.97f, demand.throttle);
    const float driven =
        std::max(demand.wheelRevs + 0.3f * demand.wheelspin, glm::mix(idleRevs_, launchRevs, demand.throttle));
    // During a shift the revs follow the wheels, or they would flare up toward the free-running
    // value.
    const float coupling = demand.shifting ? 1 : demand.coupling;
    const float target = engineRunning ? std::min(glm::mix(free, driven, coupling), 1 + nitroOverrev) : 0;
    revs_ += (target - revs_) * glm::mix(4.f, 14.f, coupling) * dt;
    // The approach to 0 only ever closes a share of the gap, so the last bit is dropped here.
    if (!engineRunning && revs_ < 1e-3f) revs_ = 0;
}

void CarEngine::feedNitro(bool wanted) {
    // Lighting needs more than 0.2, but once lit it burns down to 0. An empty bottle therefore
    // waits 4 seconds, and cannot flicker on and off.
    boosting_ = wanted && nitro_ > (boosting_ ? 0 : leastNitro);
    nitro_ = clamp01(nitro_ + dt / (boosting_ ? -nitroBurnTime : nitroRefillTime));
}

}  // namespace qv
