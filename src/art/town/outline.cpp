/*
 * Makes and reshapes closed outlines on the ground, given as points without repeating the first at
 * the end. Headings are in degrees, with 0 along the second axis and 90 along the first, and
 * `toward` and `headingOf` convert between them and directions.
 */
#include "art/town/outline.h"

namespace qv::town {

Vec2 toward(float heading) {
    return {std::sin(glm::radians(heading)), std::cos(glm::radians(heading))};
}

float headingOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Vec2 turned(Vec2 point, float degrees) {
    const Vec2 forward = toward(degrees);
    return rightOf(forward) * point.x + forward * point.y;
}

Outline arc(Vec2 centre, float radius, float fromHeading, float toHeading, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(centre + radius * toward(glm::mix(fromHeading, toHeading, static_cast<float>(i) / steps)));
    return points;
}

Outline ring(Vec2 centre, float radius, int sides) {
    // Stops one step short of the full circle, since a repeated point would give `inset` an edge
    // without length. Eight sides end at 315.
    return arc(centre, radius, 0, 360 - 360.f / sides, sides - 1);
}

Outline rounded(const std::vector<Corner>& corners) {
    Outline points;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [point, radius] = corners[i];
        const float in = headingOf(point - corners[(i + count - 1) % count].point);
        // Wraps the turn to within half a circle: from 170 to -170 is 20 to the right, not -340.
        const float turn = std::remainder(headingOf(corners[(i + 1) % count].point - point) - in, 360.f);
        // `lead` is how far before the corner the bend begins. A right angle with a radius of 10
        // begins 10 before it.
        const float side = turn < 0 ? -1 : 1, lead = radius * std::tan(glm::radians(std::abs(turn) / 2));
        const Vec2 centre = point - toward(in) * lead + toward(in + 90 * side) * radius;
        const int steps = std::max(1, static_cast<int>(std::sqrt(radius) * std::abs(turn) / 64));
        const Outline bend =
            radius > 0 ? arc(centre, radius, in - 90 * side, in - 90 * side + turn, steps) : Outline{point};
        points.insert(points.end(), bend.begin(), bend.end());
    }
    return points;
}

Outline inset(const Outline& outline, float distance) {
    Outline moved;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = rightOf(glm::normalize(outline[i] - outline[(i + count - 1) % count]));
        const Vec2 after = rightOf(glm::normalize(outline[(i + 1) % count] - outline[i]));
        // Moves both edges by `distance`, to the right when positive. At a right angle the dot
        // product is 0 and the corner moves by `distance` along both normals. An outline must not
        // double back on itself, where the divisor would be 0.
        moved.push_back(outline[i] + (before + after) * (distance / (1 + glm::dot(before, after))));
    }
    return moved;
}

}  // namespace qv::town
