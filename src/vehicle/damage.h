// The dents that collisions leave on each side of a car, and the power that they cost.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace qv {

enum class DamageZone { Front, Rear, Left, Right };

/// The side that is hit by a push in this direction, in the car's space.
DamageZone zonePushed(Vec3 push);

class Damage {
public:
    bool useDamage = true;

    /// 0 for whole to 1 for wrecked.
    float of(DamageZone zone) const { return zones_[static_cast<int>(zone)]; }
    bool isRepaired() const { return zones_ == decltype(zones_){}; }
    /// Share of the engine's torque that is left.
    float power() const;

    /// A collision at that many metres a second.
    void hit(DamageZone zone, float speed);
    /// The repair is done in the next frame, even while the game is paused.
    void requestRepair() { repairRequested_ = true; }
    void update();

    Signal<DamageZone> dented;
    Signal<> repaired;

private:
    std::array<float, 4> zones_{};
    bool repairRequested_ = false;
};

}  // namespace qv
