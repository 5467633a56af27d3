/*
 * Builds the network that traffic drives on, in which road lanes and the links across junctions
 * share one vector and are known by their index. A link needs both of its lanes to exist already.
 * It gets a curved path and a speed to suit the bend, is listed as a way out of the first lane,
 * and is then compared with the earlier links of its junction.
 */
#include "vehicle/traffic/lanes.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float laneHalfWidth = 1.8f;    ///< Metres.
constexpr float linkStep = 1.5f;         ///< Metres between the points of a link.
constexpr float passingDistance = 3.3f;  ///< Metres between two links on which cars can pass each other.
constexpr float cornering = 3;           ///< Metres a second squared, sideways.

Route routeThrough(std::span<const Vec3> points) {
    std::vector<Waypoint> waypoints;
    for (Vec3 point : points) waypoints.push_back({point, laneHalfWidth});
    return Route(waypoints, Route::Ends::Open);
}

/// The cubic curve that is closest to an arc.
std::vector<Vec3> curveBetween(const Route::Point& from, const Route::Point& to, float turnRadians) {
    const float chord = glm::distance(from.position, to.position);
    // For an arc of radius r this equals 4/3 * r * tan(turn / 4), written in terms of the chord: a
    // third of it when the way is straight, about 0.39 of it for a right angle.
    const float handle = chord / (3 * std::pow(std::cos(turnRadians / 4), 2.f));
    const Vec3 a = from.position, b = a + from.direction * handle, d = to.position, c = d - to.direction * handle;
    const int steps = std::max(2, static_cast<int>(chord / linkStep));
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        points.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    }
    return points;
}

bool comeClose(const Route& one, const Route& other) {
    for (const Waypoint& mine : one.waypoints())
        for (const Waypoint& theirs : other.waypoints())
            if (glm::distance(mine.position, theirs.position) < passingDistance) return true;
    return false;
}

}  // namespace

int Lanes::addLane(std::span<const Vec3> points, float speedLimit) {
    lanes_.push_back({routeThrough(points), speedLimit});
    return count() - 1;
}

void Lanes::link(int from, int to, int junction, bool givesWay) {
    const Route::Point start = lanes_[from].path.at(lanes_[from].path.length()), end = lanes_[to].path.at(0);
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float turn = std::acos(std::clamp(glm::dot(start.direction, end.direction), -1.f, 1.f));
    // The floor keeps a straight link from dividing by zero and makes its radius huge instead. A
    // right-angled turn over a 10 m chord has a radius of 7.1 m, and so a limit of 4.6 m/s.
    const float radius = glm::distance(start.position, end.position) / std::max(2 * std::sin(turn / 2), 1e-3f);
    const float limit = std::min({lanes_[from].speedLimit, lanes_[to].speedLimit, std::sqrt(cornering * radius)});
    lanes_.push_back({.path = routeThrough(curveBetween(start, end, turn)),
                      .speedLimit = limit,
                      .next = {to},
                      .junction = junction,
                      .givesWay = givesWay});
    lanes_[from].next.push_back(count() - 1);
    findCrossings(count() - 1, from);
}

// Cars that come from the same lane follow each other, and need not take turns.
void Lanes::findCrossings(int link, int from) {
    // Going through the lower numbers alone meets each pair once, when its later link is added, so
    // both sides are recorded here.
    for (int other = 0; other < link; ++other) {
        if (lanes_[other].junction != lanes_[link].junction || std::ranges::count(lanes_[from].next, other)) continue;
        if (!comeClose(lanes_[link].path, lanes_[other].path)) continue;
        lanes_[link].crossed.push_back(other);
        lanes_[other].crossed.push_back(link);
    }
}

}  // namespace qv
