// What a car can touch on a circuit: asphalt, verges, kerbs and the barriers that keep it in.
#pragma once

#include "art/circuits/circuit_plan.h"
#include "engine/core/node.h"

namespace qv {

/// Also paints the start line, and a box round each place of the grid.
void buildRoad(Node& parent, const CircuitPlan& plan, const std::vector<Pose>& grid);

}  // namespace qv
