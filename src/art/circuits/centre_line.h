// The middle of a circuit's road: a closed spline of straights and arcs, sampled at even steps from the start line.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qv {

/// A point as a map shows it: X and Z.
inline Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}

/// Where two straights would meet if no arc rounded them off.
struct Corner {
    Vec2 at{0};
    float radius = 0;  ///< Metres.
    float height = 0;  ///< Metres.
    float width = 0;   ///< Metres of asphalt.
};

struct Station {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};  ///< Follows the slope.
    Vec3 right{1, 0, 0};    ///< Level.
    float halfWidth = 0;    ///< Metres.
    float curvature = 0;    ///< One over the radius in metres; positive in a right turn.

    /// A side is -1 for the left and 1 for the right; `beyond` is in metres from that edge of the asphalt.
    Vec3 beside(float side, float beyond) const { return position + right * (side * (halfWidth + beyond)); }
    /// Metres that a line at that place runs for each metre of the road's middle: more on the outside of a bend.
    float stretch(float side, float beyond) const { return 1 - curvature * side * (halfWidth + beyond); }
    Pose pose() const { return {position, facing(forward)}; }
    /// Degrees to the right of +Z.
    float heading() const { return glm::degrees(std::atan2(forward.x, forward.z)); }
};

class CentreLine {
public:
    struct Nearest {
        int index;
        float gap;  ///< Metres on the map from the edge of the asphalt; negative on it.
    };

    CentreLine() = default;
    /// The start line is half way from the last corner to the first. The arcs must leave each other room.
    explicit CentreLine(const std::vector<Corner>& corners);

    int count() const { return static_cast<int>(stations_.size()); }
    float step() const { return step_; }  ///< Metres from one station to the next.
    float length() const { return step_ * count(); }
    /// Any index: they go round and round.
    const Station& operator[](int index) const { return stations_[(index % count() + count()) % count()]; }
    /// Between the stations, any number of metres after the start line.
    Station at(float distance) const;
    Nearest nearest(Vec2 point) const;
    const std::vector<Station>& stations() const { return stations_; }

private:
    std::vector<Station> stations_;
    float step_ = 0;
};

/// Radians that the road turns at that corner; positive to the right.
float turnAt(const std::vector<Corner>& corners, int index);
/// Metres that the corner's arc takes of each of its two straights.
float arcReach(const std::vector<Corner>& corners, int index);

}  // namespace qv
