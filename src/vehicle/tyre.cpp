#include "vehicle/tyre.h"

#include <algorithm>

#include "engine/core/world.h"

namespace qv {
namespace {

/// Metres a second. Slip angles are measured against at least this speed; below it they would shake the car.
constexpr float crawl = 6;
/// Share of a braked corner's speed that is taken in one step, at most. All of it would overshoot.
constexpr float stopShare = 0.5f;

// Shares of the grip that are left.
constexpr float lockedBraking = 0.88f, lockedSteering = 0.65f;
constexpr float handbrakeBraking = 0.5f, handbrakeSteering = 0.4f;

/// Share of the grip in use, at a slip angle given as a share of the peak's.
float sidewaysCurve(float slip, float slidingGrip) {
    return slip < 1 ? slip * (2 - slip) : glm::mix(1.f, slidingGrip, clamp01((slip - 1) / 2));
}

}  // namespace

TyreForce tyreForce(const TyreDemand& demand, const Handling& handling) {
    if (demand.grip <= 0) return {};
    TyreForce result;
    const float most = demand.grip * lengthwiseGrip;
    const float moving = clamp01(glm::length(demand.velocity) / crawl);

    const float toStop = -demand.mass * demand.velocity.y * stopShare / World::physicsStep - demand.slopePull.y;
    const bool skids = !demand.antiLock && std::min(demand.brake, std::abs(toStop)) > most * lockedBraking;
    float brake = std::min(demand.brake, most * (demand.antiLock ? 1 : lockedBraking));
    if (demand.handbrake) brake = std::max(brake, most * glm::mix(1.f, handbrakeBraking, moving));
    const float asked = demand.drive + std::clamp(toStop - demand.drive, -brake, brake);
    result.force.y = std::clamp(asked, -most, most);
    result.locked = skids || demand.handbrake;
    result.wheelspin = clamp01(2 * (std::abs(asked) / most - 1));

    const float used = result.force.y / most;
    const float left = demand.handbrake ? glm::mix(1.f, handbrakeSteering, moving)
                       : skids          ? lockedSteering
                                        : std::sqrt(1 - handling.gripSharing * used * used);
    const float slipAngle = glm::degrees(std::atan(demand.velocity.x / std::max(std::abs(demand.velocity.y), crawl)));
    const float slip = std::abs(slipAngle) / demand.peakSlipAngle;
    const float cornering = std::copysign(demand.grip * left * sidewaysCurve(slip, handling.slidingGrip), -slipAngle);
    // Slip alone would let a parked car creep down a bank.
    result.force.x = std::clamp(cornering - demand.slopePull.x * (1 - moving), -demand.grip, demand.grip);

    result.slip = std::max({clamp01((slip - 1) / 1.5f), result.wheelspin, result.locked ? moving : 0});
    return result;
}

}  // namespace qv
