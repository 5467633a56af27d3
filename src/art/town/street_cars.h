// The everyday cars of data/street_cars.toml.
#pragma once

#include "vehicle/traffic/traffic.h"

namespace qv::town {

/// One car in each paint, going through the models, and taxis between them. Throws FatalError for bad data.
std::vector<TrafficModel> streetCars();

}  // namespace qv::town
