// The ways in which fuel is sold, and how a tank is measured for them.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace qv {

enum class FuelMode { Roadside = 0, Station = 1 };

/// Fuel is sold by fifths of the tank.
constexpr int fuelSteps = 5;
/// The gauge's fill for a full tank; the rest of its ring is a gap.
constexpr float fullFuelGauge = 0.865f;

struct FuelMenu_Input {
    Text Name, Description;
    int PricePerIndex = 0;  ///< Coins a step.
    Ref<Node> Menu;
    Ref<qv::Slider> Slider;  ///< Of the steps that the tank is to hold.
    Ref<Image> Fill_Slider;
};

}  // namespace qv
