// All that can be customised on a car, to compare one look with another.
#pragma once

#include <fmt/format.h>

#include "foundation/car/car_db_input.h"
#include "vehicle/vehicle.h"

namespace qv::test {

/// Script lines that type the plate "12 ب 345 67" into the plate tab's four fields.
constexpr auto fillPlate = R"(
    tap twoDigits/field
    type 12
    tap letter/field
    type ب
    tap threeDigits/field
    type 345
    tap city/field
    type 67)";

/// A line for each customisation tab, in their order: body paint, rims, suspension, spoiler, horn, rim paint, camber,
/// plate, window tint, front lights and rear lights.
inline std::vector<std::string> lookOf(const CarDB_Input& car) {
    const auto paint = [](const MaterialPtr& material) {
        const Color c = material->color;
        return fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f}", c.r, c.g, c.b, c.a, material->reflection);
    };
    const auto axles = [&](float Wheel::*field) {
        const auto& wheels = car._carController->wheels;
        return fmt::format("{} {}", wheels[FrontLeft].*field, wheels[RearRight].*field);
    };
    const PlateValue& plate = car.Plates_Input[0]->value();
    using std::to_string;
    return {paint(car.Car_DefaultMaterial),
            to_string(car.CurrentRimActiveID),
            axles(&Wheel::targetPosition),
            to_string(car.CurrentSpoilerActiveID),
            to_string(car.CurrentHornActiveID),
            paint(car.CarRim_DefaultMaterial),
            axles(&Wheel::camber),
            to_string(car.CurrentPlateActiveID) + plate.City_2Num + plate.City_Char + plate.City_3Num + plate.City_Num,
            paint(car.CarWindow_DefaultMaterial),
            to_string(car.Current_FLight_ActiveID),
            to_string(car.Current_RLight_ActiveID)};
}

}  // namespace qv::test
