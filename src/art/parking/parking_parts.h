// The steps in which a parking layout is laid out.
#pragma once

#include "art/parking/parking_plan.h"
#include "art/town/townscape.h"

namespace qv::parking {

/// The ground, the hedge round it, and the town beyond.
void laySurroundings(Townscape& scape, const ParkingPlan& plan);
void layFence(Townscape& scape, const FenceLine& fence);
void layFeature(Townscape& scape, const Feature& feature);
void layStall(Townscape& scape, const Stall& stall);
/// The glowing bay with its marker, and arrows on the way to it.
void markBay(Townscape& scape, Node& parent, const ParkingPlan& plan);

}  // namespace qv::parking
