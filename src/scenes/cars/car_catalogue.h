// Every car of the game, from data/cars, with the templates that make it.
#pragma once

#include "foundation/car/car_record.h"

namespace qv {

/// In the order of the shop. It is read once, and needs a running world. Throws FatalError.
const std::vector<CarRecord>& carCatalogue();

/// Names, prices and flags from a car's file, without its pictures, parts or templates. Throws FatalError.
CarRecord readCarIdentity(const Data& carFile, bool isFirst);

}  // namespace qv
