// The openings for a car's wheels, with their lips and dark wells, and the floor between them.
#pragma once

#include "art/cars/panels.h"

namespace qv {

void cutArches(const CarShape& shape, Skin& body, Panels& panels);

}  // namespace qv
