// What a part of the older garage's customisation costs. A car's lists of parts and of prices may disagree in length,
// so an index outside a list is read as its stock part, and an empty list costs nothing.
#pragma once

#include "foundation/car/car_db_input.h"

namespace qv {

inline int priceOf(const std::vector<int>& prices, int index) {
    return prices.empty() ? 0 : prices[partOrStock(index, prices)];
}

inline int lightPrice(const std::vector<CustomLight_Input>& lights, int index) {
    return lights.empty() ? 0 : lights[partOrStock(index, lights)].Price;
}

/// Of the style that the car shows.
inline int platePrice(const CarDB_Input& car) {
    const auto& styles = car.ListOfPlate_Sprite;
    return styles.empty() ? 0 : styles[partOrStock(car.CurrentPlateActiveID, styles)]._Price;
}

}  // namespace qv
