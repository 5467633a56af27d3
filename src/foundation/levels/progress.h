// The values that the saved keys of the levels hold. Saves depend on the numbers.
#pragma once

#include "foundation/car/car_types.h"

namespace qv {

/// Goes with a value in text: a `Car_ID`, an amount of coins in decimal, or a box's id.
enum class SLevelRiwardType { Car = 0, Coin = 1, Box = 2 };
enum class RiwardState { None = 0, Ready = 1, Collected = 2 };
enum class Cup { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

/// A level of the story. Both count from 0.
struct StoryLevelId {
    int chapter = 0;
    int level = 0;

    bool operator==(const StoryLevelId&) const = default;
};

}  // namespace qv
