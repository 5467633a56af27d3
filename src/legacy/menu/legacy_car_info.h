// What the older garage shows of a car beside its panels: a name plate with the badge, maker, model and class, and four
// bars of what it can do. My Cars, the selected car, the car shop and the upgrade screen each have their own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/car/car_record.h"

namespace qv {

struct CardClass_Input {
    std::string _ClassName;
    Sprite _CassIcon;
    int lavazemiPrice_Darsad = 0;  ///< Percent of a card's price that a car of this class pays to fit it.
};

/// The badge, maker, model and class of a car above one of the panels.
struct CarHeader {
    Ref<Image> logo, classIcon;
    Ref<Label> company, name, className;
};

/// A car's four bars: engine torque, top speed, brakes and steering help.
struct CarStatBars {
    Ref<Image> enginePower, engineSpeed, brake;
    Ref<Slider> steer;
    Ref<Label> enginePowerValue, engineSpeedValue, brakeValue, steerValue;
};

/// The values at which a bar is full: newton metres, kilometres an hour, newton metres.
constexpr float fullTorque = 1000, fullSpeed = 450, fullBrake = 6000;

/// The plates show the car's record. A class that `classes` lacks leaves a plate's class as it was.
void fillHeaders(const CarRecord& model, std::span<const CardClass_Input> classes,
                 std::initializer_list<CarHeader*> headers);

}  // namespace qv
