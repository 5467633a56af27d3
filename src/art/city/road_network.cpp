/*
 * Turns the plan into junctions joined by roads, and those roads into linked traffic lanes. `of`
 * lays the streets and then the highway; both find their junctions by position through junctionAt,
 * so roads that meet share an index. `lanes` puts two carriageways on each road, adds the ring of
 * the roundabout, and links those where one ends at the junction from which another starts. Roads
 * stop short at their stop lines, and the links bridge the space between.
 */
#include "art/city/road_network.h"

#include <algorithm>
#include <utility>

namespace qv::city {
namespace {

constexpr int roundaboutArms = 4;
constexpr float stopLineSetBack = 8;     ///< Metres from the kerb of the road that crosses.
constexpr float roundaboutMouth = 24;    ///< Degrees of the ring to each side of an avenue.
constexpr float roundaboutSpeed = 8.5f;  ///< Metres a second.

// Returns the index of a junction within 1 m of the point, or adds one. The tolerance absorbs the
// rounding of turned points. Junctions are only ever appended, so indices already stored in roads
// stay valid.
int junctionAt(RoadNetwork& network, Vec2 point) {
    const auto known = std::ranges::find_if(network.junctions, [&](Vec2 at) { return glm::distance(at, point) < 1; });
    if (known != network.junctions.end()) return static_cast<int>(known - network.junctions.begin());
    network.junctions.push_back(point);
    return static_cast<int>(network.junctions.size()) - 1;
}

struct RoadEnd {
    int junction;
    Vec2 stopLine;
};

/// The end at `crossing` of a road that leaves it along the axis `away`.
RoadEnd endAt(RoadNetwork& network, const CityPlan& plan, Vec2 crossing, Vec2 away) {
    if (crossing == Vec2(0)) return {junctionAt(network, away * roundabout::lane), away * roundabout::approach};
    // The crossing's coordinate along the road is the position of the road it crosses. At 150 that
    // is a street, so the stop line lies 6.5 + 8 = 14.5 m back. The exact comparison with the
    // highway works because the value passes through unchanged from `stops`.
    const float across = std::abs(glm::dot(crossing, away));
    const Section& crossed = across == plan.highway ? sections::highway : CityPlan::sectionAt(across);
    return {junctionAt(network, crossing), crossing + away * (crossed.halfWidth + stopLineSetBack)};
}

void addStreet(RoadNetwork& network, const CityPlan& plan, float street, Vec2 along) {
    std::vector<float> stops = plan.streets;
    // Only the avenues reach the highway; the other streets end at the outermost ones.
    if (street == 0) {
        stops.insert(stops.begin(), -plan.highway);
        stops.push_back(plan.highway);
    }
    const Section& section = CityPlan::sectionAt(street);
    // Puts the street's distance on the axis that it does not run along: a street at 150 that runs
    // along x starts from (0, 150).
    const Vec2 origin = (1.f - along) * street;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const RoadEnd from = endAt(network, plan, origin + along * stops[i], along);
        const RoadEnd to = endAt(network, plan, origin + along * stops[i + 1], -along);
        network.roads.push_back(
            {&section, from.junction, to.junction, routeAlong({from.stopLine, to.stopLine}, section.halfWidth)});
    }
}

void addHighwayQuarter(RoadNetwork& network, const CityPlan& plan, float heading) {
    const float mouth = sections::avenue.halfWidth + stopLineSetBack, straight = plan.highway - highwayBend;
    // Built as the quarter from north to east, then turned. The plan keeps the highway at 170 m or
    // more, so `straight` is at least 80 and the extra point at 70 still lies beyond the mouth at
    // 20.
    Outline points = arc(Vec2(straight), highwayBend, 0, 90, 14);
    // The extra points keep the straights from leaning toward the bend.
    points.insert(points.begin(), {{mouth, plan.highway}, {straight - 10, plan.highway}});
    points.insert(points.end(), {{plan.highway, straight - 10}, {plan.highway, mouth}});
    for (Vec2& point : points) point = turned(point, heading);
    network.roads.push_back({&sections::highway, junctionAt(network, toward(heading) * plan.highway),
                             junctionAt(network, toward(heading + 90) * plan.highway),
                             routeAlong(points, sections::highway.halfWidth)});
}

/// The lanes of one direction of a road, from the middle outward.
struct Carriageway {
    std::vector<int> lanes;
    int from, to;
    int road;  ///< -1 on the roundabout.
};

int addLane(Lanes& lanes, const Outline& line, float speedLimit) {
    std::vector<Vec3> points;
    for (Vec2 point : line) points.push_back(lifted(point));
    return lanes.addLane(points, speedLimit);
}

void linkAcross(Lanes& lanes, const Carriageway& in, const Carriageway& out) {
    const Route& arriving = lanes[in.lanes[0]].path;
    // The sine of the turn: near 0 for straight on, positive for a right turn and negative for a
    // left one.
    const float turn = glm::dot(arriving.at(arriving.length()).right, lanes[out.lanes[0]].path.at(0).direction);
    const bool entersRoundabout = in.road >= 0 && out.road < 0;
    // Below 0.5 the directions differ by less than 30 degrees, and each lane continues into its
    // counterpart. Successive quarters of the ring differ by 48 degrees, so they are linked by the
    // `in.road < 0` case instead.
    if (in.lanes.size() == out.lanes.size() && std::abs(turn) < 0.5f) {
        for (std::size_t i = 0; i < in.lanes.size(); ++i) lanes.link(in.lanes[i], out.lanes[i], in.to);
    } else if (entersRoundabout) {
        for (int lane : in.lanes) lanes.link(lane, out.lanes[0], in.to, true);
    } else if (in.road < 0) {
        for (int lane : out.lanes) lanes.link(in.lanes[0], lane, in.to);
    } else if (turn > 0) {
        // Lanes are listed from the middle outward, so a right turn joins the outermost lanes and
        // a left turn the innermost.
        lanes.link(in.lanes.back(), out.lanes.back(), in.to);
    } else {
        lanes.link(in.lanes.front(), out.lanes.front(), in.to);
    }
}

}  // namespace

Route routeAlong(const Outline& points, float halfWidth, Route::Ends ends) {
    std::vector<Waypoint> waypoints;
    for (Vec2 point : points) waypoints.push_back({lifted(point), halfWidth});
    return Route(waypoints, ends);
}

Outline beside(const Route& route, float offset) {
    Outline points;
    float along = 0;
    Vec3 before = route.waypoints().front().position;
    for (const Waypoint& waypoint : route.waypoints()) {
        // Sums the distance up to each waypoint, since the route is sampled by distance. The first
        // step adds 0. The result has one point for each waypoint, which lets addMapRoads replace
        // the ends.
        along += glm::distance(std::exchange(before, waypoint.position), waypoint.position);
        points.push_back(flat(route.at(along).pose(offset).position));
    }
    return points;
}

RoadNetwork RoadNetwork::of(const CityPlan& plan) {
    // The ring's points must come first: `lanes` uses the arm numbers 0 to 3 as junction indices.
    RoadNetwork network{.junctions = ring(Vec2(0), roundabout::lane, roundaboutArms)};
    for (float street : plan.streets)
        for (Vec2 along : {Vec2(1, 0), Vec2(0, 1)}) addStreet(network, plan, street, along);
    for (float heading : {0, 90, 180, 270}) addHighwayQuarter(network, plan, heading);
    return network;
}

Lanes RoadNetwork::lanes() const {
    Lanes lanes;
    std::vector<Carriageway> ways;
    for (int index = 0; index < std::ssize(roads); ++index) {
        const Road& road = roads[index];
        Carriageway there{{}, road.from, road.to, index}, back{{}, road.to, road.from, index};
        for (float offset : road.section->lanes) {
            // A negative offset gives the left side, and reversing the points makes the lane run
            // the other way, so traffic keeps to the right in both directions.
            Outline opposite = beside(road.middle, -offset);
            std::ranges::reverse(opposite);
            there.lanes.push_back(addLane(lanes, beside(road.middle, offset), road.section->speedLimit));
            back.lanes.push_back(addLane(lanes, opposite, road.section->speedLimit));
        }
        ways.insert(ways.end(), {there, back});
    }
    for (int arm = 0; arm < roundaboutArms; ++arm) {
        // The angles fall, so traffic circles anticlockwise: arm 0 runs from 66 to 24 degrees,
        // from junction 1 to junction 0. The gaps left at the avenues are bridged by links.
        const Outline quarter =
            arc(Vec2(0), roundabout::lane, 90 * arm + 90 - roundaboutMouth, 90 * arm + roundaboutMouth, 10);
        ways.push_back({{addLane(lanes, quarter, roundaboutSpeed)}, (arm + 1) % roundaboutArms, arm, -1});
    }
    // Needs the complete list of carriageways. A road's two directions share its index, which
    // rules out turning back on the same road; the ring's quarters share -1 and are let through by
    // the second test.
    for (const Carriageway& in : ways)
        for (const Carriageway& out : ways)
            if (in.to == out.from && (in.road != out.road || in.road < 0)) linkAcross(lanes, in, out);
    return lanes;
}

}  // namespace qv::city
