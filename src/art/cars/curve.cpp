#include "art/cars/curve.h"

namespace qv {

Curve::Curve(std::vector<Vec2> points) : points_(std::move(points)), slopes_(points_.size()) {
    const std::size_t count = points_.size();
    if (count < 2) return;
    const auto chord = [&](std::size_t i) {
        const Vec2 step = points_[i + 1] - points_[i];
        return step.y / step.x;
    };
    // The harmonic mean of two chords is gentle enough to keep the curve between the points.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const float before = chord(i - 1), after = chord(i);
        slopes_[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    slopes_.front() = count == 2 ? chord(0) : 1.5f * chord(0) - slopes_[1] / 2;
    slopes_.back() = count == 2 ? chord(0) : 1.5f * chord(count - 2) - slopes_[count - 2] / 2;
}

float Curve::operator()(float x) const {
    if (points_.empty()) return 0;
    if (x <= first()) return points_.front().y;
    if (x >= last()) return points_.back().y;
    std::size_t i = 0;
    while (points_[i + 1].x < x) ++i;
    const Vec2 from = points_[i], step = points_[i + 1] - from;
    const float t = (x - from.x) / step.x, s = 1 - t;
    return from.y + step.y * t * t * (3 - 2 * t) + step.x * t * s * (slopes_[i] * s - slopes_[i + 1] * t);
}

float Curve::greatest() const {
    return points_.empty() ? 0 : std::ranges::max(points_, {}, [](Vec2 point) { return point.y; }).y;
}

}  // namespace qv
