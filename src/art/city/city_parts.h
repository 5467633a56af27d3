// The steps in which the city is laid out.
#pragma once

#include "art/city/city.h"
#include "art/city/road_network.h"
#include "art/town/townscape.h"

namespace qv::city {

/// What every step works with.
struct Works {
    const CityPlan& plan;
    Townscape& scape;
    Node& parent;
    City& city;
};

/// Its markings, and what stands along its middle.
void furnishRoad(Works& works, const Road& road);
/// Trees, lamps, a gutter and parked cars along a straight kerb that has the road on its left.
void furnishKerb(Works& works, Vec2 from, Vec2 to, Plant trees);
void layRoundabout(Works& works);

void layBlock(Works& works, const Block& block);
void layPark(Works& works, const Plot& plot);
void layMosque(Works& works, const Plot& plot);
void layMast(Works& works, const Plot& plot);
void laySquare(Works& works);

/// The land between the outermost streets and the highway, in the quarter that starts at `heading`.
void layBelt(Works& works, float heading);
/// The wall round the highway, and all that is seen beyond it.
void layOutskirts(Works& works);

}  // namespace qv::city
