// The saved keys that only the older garage and drive use, or that they store as another type than the newer
// generation. Every key is declared once; the keys that both generations share are in foundation/keys.h.
#pragma once

#include "foundation/keys.h"

namespace qv::keys::legacy {

using keys::joined;

/// A special of the legacy shop that the player owns.
inline auto specialOwned(const std::string& packSaveName) {
    return joined<Flag>("Special", packSaveName);
}

// Car upgrades. Each takes the stat's index: engine torque, top speed, brake torque, steering.

/// The level bought for the copy, 0..10.
inline auto upgradeLevel(std::size_t stat, const CarCopy& copy) {
    constexpr std::string_view names[] = {"CurrentEngineLvl", "CurrentSpeedLvl", "CurrentBreakLvl", "CurrentSteerLvl"};
    return joined<int>(names[stat], copy.text());
}
/// The model's value before any level, taken once from the car list.
inline auto upgradeDefault(std::size_t stat, const std::string& carId) {
    constexpr std::string_view names[] = {"Default_EngineTorque", "Default_CarsSpeed", "Default_CarsBreak",
                                          "Default_CarsSteer"};
    return joined<float>(names[stat], carId);
}
/// The value last shown for the copy. Nothing reads it back.
inline auto upgradedValue(std::size_t stat, const CarCopy& copy) {
    constexpr std::string_view names[] = {"Current_EngineTorque", "Current_CarsSpeed", "Current_CarsBreak",
                                          "Current_CarsSteer"};
    return joined<float>(names[stat], copy.text());
}

}  // namespace qv::keys::legacy
