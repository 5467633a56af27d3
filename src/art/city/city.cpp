/*
 * Lays out the city as a coroutine that yields a rising fraction of the work done. The plan and
 * the road network come first, since both the game's data and the scenery are derived from them.
 * Spawn points, lanes, reset zones and map roads go into `city` before the first yield. The later
 * steps draw through Works into one Townscape, whose ground and props are finished below `parent`
 * at the end. They share `scape.random`, so moving a step changes what later ones draw.
 */
#include "art/city/city.h"

#include "art/city/city_parts.h"
#include "engine/render/environment.h"

namespace qv {
namespace {

using namespace city;

constexpr Vec3 junctionZone{30, 10, 30}, spawnZone{12, 10, 12};  // Metres.
constexpr float resetRunUp = 6;                                  ///< Metres from the start of a road.

/// Passing a junction records a place at the kerb of a road that leaves it.
void addResetZones(City& city, const CityPlan& plan, const RoadNetwork& network) {
    for (int junction = 0; junction < std::ssize(network.junctions); ++junction) {
        const Road& road = *std::ranges::find_if(
            network.roads, [&](const Road& any) { return any.from == junction || any.to == junction; });
        // A road that ends at the junction is measured back from its far end, and its right and
        // direction are flipped. The pose then faces away from the junction, on the right-hand
        // side: 6.5 - 1.4 = 5.1 m from the middle of a street.
        const float way = road.from == junction ? 1 : -1;
        const Route::Point point = road.middle.at(way > 0 ? resetRunUp : road.middle.length() - resetRunUp);
        const Vec3 kerbside = point.position + point.right * (way * (point.halfWidth - 1.4f));
        city.resetZones.push_back(
            {{lifted(network.junctions[junction]), junctionZone}, Pose{kerbside, facing(point.direction * way)}});
    }
    for (const Pose& spawn : plan.spawns) city.resetZones.push_back({{spawn.position, spawnZone}, spawn});
    // Centred 60 m down and 100 m high, it stays clear of the road surface. Its `resetPoint` stays
    // empty, so readers must take a place from elsewhere.
    city.resetZones.push_back({.volume{{0, -60, 0}, {6 * plan.highway, 100, 6 * plan.highway}}, .automatic = true});
}

void addMapRoads(City& city, const RoadNetwork& network) {
    for (const Road& road : network.roads) {
        Outline line = beside(road.middle, 0);
        // The middle line stops at the stop lines. Moving its ends to the junctions closes the
        // gaps between roads on the map.
        line.front() = network.junctions[road.from];
        line.back() = network.junctions[road.to];
        city.roads.push_back(routeAlong(line, road.section->halfWidth));
    }
    const float halfWidth = (roundabout::kerb - roundabout::island) / 2;
    city.roads.push_back(routeAlong(ring(Vec2(0), roundabout::island + halfWidth, 24), halfWidth, Route::Ends::Closed));
}

}  // namespace

SceneBuild buildCity(Node& parent, City& city) {
    const CityPlan plan = CityPlan::read(Data::load("city.toml"));
    const RoadNetwork network = RoadNetwork::of(plan);
    city = {.spawnPoints = plan.spawns, .lanes = network.lanes()};
    addResetZones(city, plan, network);
    addMapRoads(city, network);
    parent.add<Environment>();
    co_yield 0.05f;

    Townscape scape(plan.seed);
    Works works{plan, scape, parent, city};
    scape.ground.asphalt(Plot::around(Vec2(0), Vec2(2 * (plan.highway + sections::highway.halfWidth + 1))));
    co_yield 0.3f;
    for (const Road& road : network.roads) furnishRoad(works, road);
    layRoundabout(works);
    co_yield 0.4f;
    for (const Block& block : plan.blocks) layBlock(works, block);
    co_yield 0.6f;
    for (float heading : {0.f, 90.f, 180.f, 270.f}) layBelt(works, heading);
    layOutskirts(works);
    co_yield 0.7f;
    scape.finishGround(parent);
    co_yield 0.8f;
    scape.finishProps(parent);
}

}  // namespace qv
