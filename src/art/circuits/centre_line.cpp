/*
 * Turns a list of corners into evenly spaced stations round a closed lap. Draft first lays arcs
 * and straights as marks with their distance from the start; the CentreLine constructor samples
 * these, smooths the samples, and only then derives directions and curvature from neighbouring
 * stations. Places and sections travel separately until the stations are made, because they are
 * smoothed by different amounts.
 */
#include "art/circuits/centre_line.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float wantedStep = 4;   ///< Metres. Short enough that a wall's facets do not catch a car.
constexpr int bendEasing = 4;     ///< Passes of smoothing, which lead the straights gently into the arcs.
constexpr int crestEasing = 100;  ///< The same for heights and widths, so that no crest throws a fast car.
constexpr int piecesPerArc = 64;

/// A value that changes evenly from one mark along the lap to the next.
struct Mark {
    float distance;
    Vec2 value;
};

Vec2 valueAt(const std::vector<Mark>& marks, float distance) {
    // Leaving out the first and last mark means there is a mark on both sides, and a distance past
    // the end runs on from the last pair. With marks at 0, 10, 10 and 20, distance 10 falls
    // between the second 10 and 20, so marks in the same place do not divide by zero.
    const auto next = std::ranges::upper_bound(marks.begin() + 1, marks.end() - 1, distance, {}, &Mark::distance);
    const Mark& last = next[-1];
    return glm::mix(last.value, next->value, (distance - last.distance) / (next->distance - last.distance));
}

void ease(std::vector<Vec2>& loop, int passes) {
    const std::size_t count = loop.size();
    for (int pass = 0; pass < passes; ++pass) {
        // Reading from a copy keeps values already smoothed in this pass out of their neighbours.
        // A lone 4 among zeros becomes 1, 2, 1.
        const std::vector<Vec2> before = loop;
        for (std::size_t i = 0; i < count; ++i)
            loop[i] = (before[i ? i - 1 : count - 1] + 2.f * before[i] + before[i + 1 < count ? i + 1 : 0]) / 4.f;
    }
}

/// Radians from one direction on the map to another; positive to the right.
float angleBetween(Vec2 from, Vec2 to) {
    // Needs no unit vectors. From +Z to +X gives atan2(1, 0), a quarter turn to the right.
    return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to));
}

Vec2 approachTo(const std::vector<Corner>& corners, int index) {
    const std::size_t count = corners.size();
    // Adding the count before the modulo lets index 0 reach back to the last corner. Neighbouring
    // corners must lie apart, or there is no direction to normalize.
    return glm::normalize(corners[index % count].at - corners[(index + count - 1) % count].at);
}

/// The lap before it is sampled: its places on the map, and its heights and widths.
struct Draft {
    // In `sections`, x is the height and y the full width.
    std::vector<Mark> places, sections;

    explicit Draft(const std::vector<Corner>& corners) {
        const Corner &first = corners.front(), &last = corners.back();
        places = {{0, (first.at + last.at) / 2.f}};
        sections = {{0, Vec2(first.height + last.height, first.width + last.width) / 2.f}};
        for (int i = 0; i < std::ssize(corners); ++i) addArc(corners, i);
        // Closes the lap, and has to come before the last section mark, which needs the full
        // length.
        extendTo(places.front().value);
        sections.push_back({length(), sections.front().value});
    }

    float length() const { return places.back().distance; }
    void extendTo(Vec2 place) { places.push_back({length() + glm::distance(places.back().value, place), place}); }

    void addArc(const std::vector<Corner>& corners, int index) {
        const Corner& corner = corners[index];
        const float turn = turnAt(corners, index);
        // For a right turn this points to the right. A corner that does not turn has a sign and
        // reach of 0, so its pieces all fall on the corner itself.
        const Vec2 ahead = approachTo(corners, index), inward = Vec2(ahead.y, -ahead.x) * glm::sign(turn);
        const Vec2 entry = corner.at - ahead * arcReach(corners, index);
        for (int piece = 0; piece <= piecesPerArc; ++piece) {
            const float angle = std::abs(turn) * piece / piecesPerArc;
            // The first piece also draws the straight from the end of the previous arc.
            extendTo(entry + (ahead * std::sin(angle) + inward * (1 - std::cos(angle))) * corner.radius);
            // A corner's height and width hold at the middle of its arc and blend evenly from
            // there to the next corner's.
            if (piece == piecesPerArc / 2) sections.push_back({length(), {corner.height, corner.width}});
        }
    }
};

}  // namespace

float turnAt(const std::vector<Corner>& corners, int index) {
    return angleBetween(approachTo(corners, index), approachTo(corners, index + 1));
}

float arcReach(const std::vector<Corner>& corners, int index) {
    // A right angle with a radius of 50 takes 50 * tan(45 degrees) = 50 metres of each straight.
    return corners[index].radius * std::tan(std::abs(turnAt(corners, index)) / 2);
}

CentreLine::CentreLine(const std::vector<Corner>& corners) {
    const Draft draft(corners);
    const int total = static_cast<int>(draft.length() / wantedStep);
    // Stretched so that a whole number of steps fills the lap: 1001 metres give 250 steps of
    // 4.004.
    step_ = draft.length() / total;
    std::vector<Vec2> places, sections;
    for (int i = 0; i < total; ++i) {
        places.push_back(valueAt(draft.places, i * step_));
        sections.push_back(valueAt(draft.sections, i * step_));
    }
    ease(places, bendEasing);
    // A hundred passes spread a change over roughly sqrt(100 / 2) = 7 stations, or 28 metres, to
    // either side.
    ease(sections, crestEasing);

    for (int i = 0; i < total; ++i)
        stations_.push_back({.position{places[i].x, sections[i].x, places[i].y}, .halfWidth = sections[i].y / 2});
    // A second loop, since each station looks at both neighbours, and the first one's lies at the
    // end of the list.
    for (int i = 0; i < total; ++i) {
        Station& station = stations_[i];
        const Vec3 before = (*this)[i - 1].position, after = (*this)[i + 1].position;
        station.forward = glm::normalize(after - before);
        station.right = glm::normalize(glm::cross(axis::up, station.forward));
        // On a radius of 40, a step of 4 metres turns by 0.1 radians, and 0.1 / 4 = 1 / 40.
        station.curvature = angleBetween(onMap(station.position - before), onMap(after - station.position)) / step_;
    }
}

Station CentreLine::at(float distance) const {
    // Rounding down, not toward zero, serves places behind the start line: with a step of 4, -7
    // metres gives index -2 and a share of 0.25.
    const int index = static_cast<int>(std::floor(distance / step_));
    const Station &from = (*this)[index], &to = (*this)[index + 1];
    const float share = distance / step_ - index;
    return {glm::mix(from.position, to.position, share), glm::normalize(glm::mix(from.forward, to.forward, share)),
            glm::mix(from.right, to.right, share), glm::mix(from.halfWidth, to.halfWidth, share),
            glm::mix(from.curvature, to.curvature, share)};
}

CentreLine::Nearest CentreLine::nearest(Vec2 point) const {
    int best = 0;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < count();) {
        const float distance = glm::distance(point, onMap(stations_[i].position));
        if (distance < least) least = distance, best = i;
        // The line cannot come nearer faster than it runs.
        i += 1 + static_cast<int>((distance - least) / step_);
    }
    return {best, least - stations_[best].halfWidth};
}

}  // namespace qv
