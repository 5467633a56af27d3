/*
 * Turns road markings into flat coloured triangles in one mesh, which `geometry()` hands on to be
 * batched with the props. A straight line is a two-point curve, while arrows and crossings are
 * modelled around the origin and then moved and turned into place.
 */
#include "art/town/road_paint.h"

namespace qv::town {
namespace {

constexpr float lift = 0.015f;       ///< Metres above the asphalt.
constexpr float arrowLift = 0.022f;  ///< Metres. Higher, since an arrow may lie across a line.

}  // namespace

void RoadPaint::line(Vec2 from, Vec2 to, float width, Color color) {
    curve({from, to}, width, color);
}

void RoadPaint::curve(const Outline& points, float width, Color color) {
    // The offset is square to the line between a point's two neighbours, so the quads on either
    // side of a bend share one edge. An end point stands in for its own missing neighbour.
    const auto edge = [&](std::size_t i, float side) {
        const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0];
        return lifted(points[i] + rightOf(glm::normalize(along)) * (side * width / 2), lift);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        plain(mesh_, color).quad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
}

void RoadPaint::arrow(Vec2 centre, float heading, Color color) {
    const auto placed = mesh_.at(lifted(centre, arrowLift), {0, heading, 0});
    plain(mesh_, color).floor({0, 0, -0.7f}, {0.3f, 2}).triangle({-0.6f, 0, 0.3f}, {0, 0, 1.8f}, {0.6f, 0, 0.3f});
}

void RoadPaint::zebra(Vec2 centre, float heading, float width) {
    const auto placed = mesh_.at(lifted(centre, lift), {0, heading, 0});
    // Rounded down, then spread over the whole width: 8 m gives 5 bars, centred 1.6 m apart from
    // -3.2 to 3.2 m. Less than 1.4 m gives none.
    const int bars = static_cast<int>(width / 1.4f);
    for (int i = 0; i < bars; ++i)
        plain(mesh_, paint::white).floor({((i + 0.5f) / bars - 0.5f) * width, 0, 0}, {0.7f, 3});
}

}  // namespace qv::town
