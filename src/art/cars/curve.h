// A smooth line through points, which never swings beyond them: the profiles that car bodies are made from.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace qv {

class Curve {
public:
    /// The points run toward greater X. Beyond them the curve is level; without any it is 0.
    explicit Curve(std::vector<Vec2> points = {});

    float operator()(float x) const;
    const std::vector<Vec2>& points() const { return points_; }
    float first() const { return points_.front().x; }
    float last() const { return points_.back().x; }
    float greatest() const;

private:
    std::vector<Vec2> points_;
    std::vector<float> slopes_;
};

}  // namespace qv
