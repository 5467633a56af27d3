// A route is the line of waypoints along the middle of a road. Distances are metres from its first waypoint: on a
// closed route they wrap round, and on an open one they stop at the ends.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace qv {

struct Waypoint {
    Vec3 position{0};     ///< On the road's surface, in the world.
    float halfWidth = 5;  ///< Metres of road that can be driven on, to each side.
};

class Route {
public:
    enum class Ends { Closed, Open };

    struct Point {
        Vec3 position{0};
        Vec3 direction{axis::forward};
        Vec3 right{axis::right};  ///< Level.
        float halfWidth = 0;

        /// Facing along the road, `offset` metres to the right of its middle.
        Pose pose(float offset = 0) const { return {position + right * offset, facing(direction)}; }
    };
    struct Place {
        float distance = 0;
        float offset = 0;  ///< Metres to the right of the middle.
    };

    /// Waypoints are joined by straight lines, so in bends they should be no more than about 5 m apart. Throws
    /// FatalError unless at least two of them differ.
    explicit Route(const std::vector<Waypoint>& waypoints, Ends ends = Ends::Closed);

    const std::vector<Waypoint>& waypoints() const { return waypoints_; }
    bool isClosed() const { return closed_; }
    float length() const { return starts_.back(); }

    Point at(float distance) const;
    /// The nearest place on the whole route.
    Place locate(Vec3 point) const;
    /// The nearest place that can be reached from the distance `near` without moving away from the point. It is much
    /// quicker, and does not jump to another stretch of road that passes close by.
    Place locate(Vec3 point, float near) const;
    float wrap(float distance) const;
    /// Metres from one distance on to another, the shorter way round; negative when `to` is behind.
    float gap(float from, float to) const;

private:
    int segments() const { return static_cast<int>(starts_.size()) - 1; }
    int segmentAt(float wrappedDistance) const;
    const Waypoint& endOf(int segment) const { return waypoints_[(segment + 1) % waypoints_.size()]; }
    /// How far along a segment the point lies, 0..1.
    float shareAlong(int segment, Vec3 point) const;
    float squaredDistance(int segment, Vec3 point) const;
    Place placeOn(int segment, Vec3 point) const;

    std::vector<Waypoint> waypoints_;
    std::vector<float> starts_;     ///< Of each segment, and then the whole length.
    std::vector<Vec3> directions_;  ///< At each waypoint.
    bool closed_;
};

}  // namespace qv
