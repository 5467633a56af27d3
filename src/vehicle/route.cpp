/*
 * Turns waypoints into straight segments with running start distances, and converts between
 * distances along them and points in the world. The constructor removes repeated neighbours first,
 * and the later divisions by a segment's length rely on that. Lookups by distance wrap it, find
 * the segment and blend its two ends; lookups by point find the nearest segment and project onto
 * it.
 */
#include "vehicle/route.h"

#include <algorithm>

#include "engine/core/error.h"

namespace qv {
namespace {

bool coincide(const Waypoint& one, const Waypoint& other) {
    return glm::distance(one.position, other.position) < 0.01f;
}

Vec3 unitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-4f ? vector / length : fallback;
}

Vec3 rightOf(Vec3 direction) {
    return unitOr({direction.z, 0, -direction.x}, axis::right);
}

}  // namespace

Route::Route(const std::vector<Waypoint>& waypoints, Ends ends) : starts_{0}, closed_(ends == Ends::Closed) {
    std::ranges::unique_copy(waypoints, std::back_inserter(waypoints_), coincide);
    // The last waypoint of a closed route is joined to the first anyway, so a repeated first one
    // would add a segment of almost no length.
    if (closed_ && waypoints_.size() > 1 && coincide(waypoints_.front(), waypoints_.back())) waypoints_.pop_back();
    const int count = static_cast<int>(waypoints_.size());
    if (count < 2) throw FatalError("A route needs at least two different waypoints.");

    directions_.assign(count, Vec3(0));
    for (int i = 0; i < (closed_ ? count : count - 1); ++i) {
        const Vec3 span = endOf(i).position - waypoints_[i].position;
        starts_.push_back(starts_.back() + glm::length(span));
        // Each waypoint sums the unit directions of the segments that meet there, so its direction
        // halves the bend whatever their lengths. Exactly opposite ones cancel, and the fallback
        // below applies.
        for (int end : {i, (i + 1) % count}) directions_[end] += glm::normalize(span);
    }
    for (Vec3& direction : directions_) direction = unitOr(direction, axis::forward);
}

float Route::wrap(float distance) const {
    // On a closed route of 100 m, -5 becomes 95; on an open one, 0. The clamp also catches
    // rounding in the modulo.
    return std::clamp(closed_ ? glm::mod(distance, length()) : distance, 0.f, length());
}

float Route::gap(float from, float to) const {
    // On a closed route of 100 m, from 95 to 5 is -90, which comes out as 10.
    return closed_ ? std::remainder(to - from, length()) : to - from;
}

int Route::segmentAt(float wrappedDistance) const {
    const auto after = std::ranges::upper_bound(starts_, wrappedDistance);
    // The last start not beyond the distance: with starts 0, 10, 25, a distance of 10 is in
    // segment 1. The clamp keeps 25, the full length, there as well.
    return std::clamp(static_cast<int>(after - starts_.begin()) - 1, 0, segments() - 1);
}

Route::Point Route::at(float distance) const {
    distance = wrap(distance);
    const int i = segmentAt(distance);
    const float share = (distance - starts_[i]) / (starts_[i + 1] - starts_[i]);
    // Directions blend between waypoints, so the heading turns gradually although the position
    // follows straight lines.
    const Vec3 direction =
        unitOr(glm::mix(directions_[i], directions_[(i + 1) % directions_.size()], share), axis::forward);
    return {glm::mix(waypoints_[i].position, endOf(i).position, share), direction, rightOf(direction),
            glm::mix(waypoints_[i].halfWidth, endOf(i).halfWidth, share)};
}

float Route::shareAlong(int segment, Vec3 point) const {
    const Vec3 start = waypoints_[segment].position, span = endOf(segment).position - start;
    return clamp01(glm::dot(point - start, span) / glm::dot(span, span));
}

float Route::squaredDistance(int segment, Vec3 point) const {
    const Vec3 away =
        point - glm::mix(waypoints_[segment].position, endOf(segment).position, shareAlong(segment, point));
    return glm::dot(away, away);
}

Route::Place Route::placeOn(int segment, Vec3 point) const {
    const Vec3 start = waypoints_[segment].position;
    // The distance stops at the segment's ends, but the offset is measured from its line, extended
    // if need be.
    return {wrap(glm::mix(starts_[segment], starts_[segment + 1], shareAlong(segment, point))),
            glm::dot(point - start, rightOf(endOf(segment).position - start))};
}

Route::Place Route::locate(Vec3 point) const {
    int best = 0;
    for (int i = 1; i < segments(); ++i)
        if (squaredDistance(i, point) < squaredDistance(best, point)) best = i;
    return placeOn(best, point);
}

Route::Place Route::locate(Vec3 point, float near) const {
    int best = segmentAt(wrap(near));
    float least = squaredDistance(best, point);
    for (int way : {1, -1})
        while (closed_ || (best + way >= 0 && best + way < segments())) {
            const int next = (best + way + segments()) % segments();
            const float distance = squaredDistance(next, point);
            // Each move must bring it strictly nearer, which ends the search even on a closed
            // route. A NaN distance stops it too.
            if (!(distance < least)) break;
            best = next;
            least = distance;
        }
    return placeOn(best, point);
}

}  // namespace qv
