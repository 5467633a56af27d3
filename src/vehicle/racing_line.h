// The smoothest way along a route, and how fast a car can take it.
#pragma once

#include <vector>

#include "vehicle/route.h"

namespace qv {

class Vehicle;

/// A way along a route, sampled at even distances.
class RacingLine {
public:
    struct Point {
        float offset = 0;     ///< Metres to the right of the road's middle.
        float heading = 0;    ///< Radians to the right of the road's own direction.
        float curvature = 0;  ///< One over the radius in metres, positive to the right.
        float speed = 0;      ///< Metres a second: the most from which the car still makes every bend ahead.

        /// Part of the way from this point to another.
        Point toward(const Point& other, float share) const;
    };
    /// Shares of what the car can do.
    struct Effort {
        float cornering = 1, braking = 1;
    };

    /// Uses the whole road, up to `margin` metres from its edges.
    static RacingLine widest(const Route& route, float margin);
    /// Runs parallel with the road, at speeds that hold in any lane of it.
    static RacingLine parallel(const Route& route);

    void planSpeeds(const Vehicle& car, Effort effort);
    Point at(float distance) const;

private:
    struct Sample {
        Route::Point road;
        Point line;
        float tightness = 0;  ///< The curvature that limits the speed.
        float crest = 0;      ///< Vertical curvature, positive over a hill.

        Vec3 position() const { return road.position + road.right * line.offset; }
    };

    explicit RacingLine(const Route& route);
    int count() const { return static_cast<int>(samples_.size()); }
    int wrap(int index) const;
    void relax(int stride, float margin);
    void measure();

    std::vector<Sample> samples_;
    float spacing_;  ///< Metres.
    bool closed_;
};

}  // namespace qv
