// A value that changes in the course of a sound: a pitch, a loudness, a filter's frequency. Throughout the synthesiser,
// times and lengths are in seconds and pitches in hertz.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace qv::synth {

class Curve {
public:
    struct Point {
        double time, value;
    };

    Curve(double constant);
    /// Straight lines between the points, and level before the first and after the last.
    Curve(std::initializer_list<Point> points);
    template <std::invocable<double> Function>
    Curve(Function valueAt) : valueAt_(std::move(valueAt)) {}

    double operator()(double time) const { return valueAt_(time); }

private:
    std::function<double(double)> valueAt_;
};

Curve operator*(Curve a, Curve b);

/// Starts at `from` and closes in on `to`, by about two thirds of what is left in each `time`.
Curve settle(double from, double to, double time);
/// Rises from 0 to 1, holds, and falls back to 0 at `length`.
Curve swell(double rise, double fall, double length);
/// Swings evenly round 1, by `depth` either way.
Curve wobble(double hertz, double depth);
/// Drifts at random round 1, by up to `depth` either way, turning about `hertz` times a second.
Curve wander(double hertz, double depth, std::uint64_t seed);

}  // namespace qv::synth
