// What every circuit has without asking: the start gantry, and the signs by which its corners are read.
#pragma once

#include "art/circuits/site.h"

namespace qv {

void addSignage(Site& site, const CircuitPlan& plan);

}  // namespace qv
