// What all cars share: which is the player's, the handling preset, and the game's say over fuel and damage.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "vehicle/tuning.h"

namespace qv {

class Vehicle;

enum class HandlingPreset { Drift = 2, Normal = 3 };

class Fleet : public Service<Fleet> {
public:
    Fleet();

    const Handling& handling(HandlingPreset of) const { return of == HandlingPreset::Drift ? drift_ : normal_; }

    Ref<Vehicle> activePlayerVehicle;
    /// Cars under an opponent driver always keep the normal one.
    HandlingPreset preset = HandlingPreset::Normal;

    // Asked each time they matter.
    std::function<bool()> isFuelFree = [] { return false; };
    std::function<bool()> isDamageOff = [] { return false; };

private:
    Handling normal_, drift_;
};

inline Fleet& fleet() {
    return Fleet::current();
}

}  // namespace qv
