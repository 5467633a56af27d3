#include "vehicle/damage.h"

#include <numeric>

#include "vehicle/fleet.h"

namespace qv {
namespace {

constexpr float harmlessSpeed = 4;       ///< Metres a second.
constexpr float wreckingSpeed = 50;      ///< Metres a second that wreck a side in one blow.
constexpr float powerLostASide = 0.07f;  ///< Share of the torque; the front, with the radiator, counts twice.

}  // namespace

DamageZone zonePushed(Vec3 push) {
    if (std::abs(push.z) > std::abs(push.x)) return push.z < 0 ? DamageZone::Front : DamageZone::Rear;
    return push.x < 0 ? DamageZone::Right : DamageZone::Left;
}

float Damage::power() const {
    return 1 - powerLostASide * std::accumulate(zones_.begin(), zones_.end(), of(DamageZone::Front));
}

void Damage::hit(DamageZone zone, float speed) {
    if (!useDamage || speed <= harmlessSpeed || fleet().isDamageOff()) return;
    zones_[static_cast<int>(zone)] = clamp01(of(zone) + (speed - harmlessSpeed) / (wreckingSpeed - harmlessSpeed));
    dented(zone);
}

void Damage::update() {
    if (!repairRequested_ || fleet().isDamageOff()) return;
    repairRequested_ = false;
    zones_ = {};
    repaired();
}

}  // namespace qv
