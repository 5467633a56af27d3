// The city's roads from junction to junction, and the traffic lanes on them.
#pragma once

#include "art/city/city_plan.h"
#include "vehicle/traffic/lanes.h"

namespace qv::city {

struct Road {
    const Section* section;
    int from, to;  ///< Junctions.
    Route middle;  ///< Ends at the stop lines.
};

struct RoadNetwork {
    /// The first four are where the avenues meet the roundabout, from the north round to the west.
    std::vector<Vec2> junctions;
    std::vector<Road> roads;

    static RoadNetwork of(const CityPlan& plan);
    Lanes lanes() const;
};

/// The points of a route, moved `offset` metres to its right.
Outline beside(const Route& route, float offset);
Route routeAlong(const Outline& points, float halfWidth, Route::Ends ends = Route::Ends::Open);

}  // namespace qv::city
