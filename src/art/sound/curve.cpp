/*
 * Builds curves as functions of time that compute each value afresh and keep no running state, so
 * they can be read at any moment and in any order.
 */
#include "art/sound/curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"

namespace qv::synth {

Curve::Curve(double constant) : valueAt_([constant](double) { return constant; }) {}

Curve::Curve(std::initializer_list<Point> points)
    : valueAt_([points = std::vector(points)](double time) {
          // Finds the first point strictly later than `time`, so the division below is never by
          // zero, even where two points share a time. The list must be sorted by time and hold at
          // least one point.
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin()) return next->value;
          const Point& last = *std::prev(next);
          if (next == points.end()) return last.value;
          return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
      }) {}

Curve operator*(Curve a, Curve b) {
    return [a = std::move(a), b = std::move(b)](double time) { return a(time) * b(time); };
}

Curve settle(double from, double to, double time) {
    return [=](double now) { return to + (from - to) * std::exp(-now / time); };
}

Curve swell(double rise, double fall, double length) {
    return [=](double time) {
        // The nearer end decides; if rise and fall leave too little length, the peak stays below
        // 1.
        const double share = std::clamp(std::min(time / rise, (length - time) / fall), 0.0, 1.0);
        return share * share * (3 - 2 * share);
    };
}

Curve wobble(double hertz, double depth) {
    return [=](double time) { return 1 + depth * std::sin(2 * M_PI * hertz * time); };
}

Curve wander(double hertz, double depth, std::uint64_t seed) {
    return [=](double time) {
        const auto turn = static_cast<std::uint64_t>(time * hertz);
        // Seed and index together fix each turning value, so neighbouring stretches agree where
        // they meet. Time must not be negative.
        const auto valueAt = [&](std::uint64_t index) { return double{Random(seed << 32 | index).between(-1, 1)}; };
        const double share = time * hertz - turn;
        return 1 + depth * std::lerp(valueAt(turn), valueAt(turn + 1), share * share * (3 - 2 * share));
    };
}

}  // namespace qv::synth
