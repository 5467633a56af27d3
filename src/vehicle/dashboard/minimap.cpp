/*
 * Turns routes into a few straight stretches once, in addRoad, and draws them anew from above on
 * each draw. toMap gives the one transform that roads and markers share: the target at 0 and the
 * rim at length 1, which the drawing code then scales to canvas units. Roads are cut at the rim,
 * while markers are pulled inside it.
 */
#include "vehicle/dashboard/minimap.h"

#include "vehicle/route.h"

namespace qv {
namespace {

constexpr float straightEnough = 0.5f;  ///< Metres that a stretch may stray from the waypoints that it stands for.
constexpr float thinnestRoad = 3.5f;    ///< Canvas units, like the sizes below.
constexpr float carSize = 8, placeSize = 15, iconSize = 10, outline = 1;
constexpr int rimSides = 24;

Vec2 fromAbove(Vec3 point) {
    return {point.x, point.z};
}

// To the nearest point between the two ends, not of the endless line. The tiny floor avoids a
// division by zero when the ends coincide; the distance is then that to `from`.
float distanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(
        point, from + along * clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f)));
}

// Lines that touch the circle every 15 degrees, with normals pointing inward. Their corners stand
// out less than 1% beyond the radius.
std::vector<Cut> cutsRound(Vec2 middle, float radius) {
    std::vector<Cut> cuts;
    for (int side = 0; side < rimSides; ++side) {
        const Vec2 outward(std::cos(2 * pi * side / rimSides), std::sin(2 * pi * side / rimSides));
        cuts.push_back({middle + outward * radius, -outward});
    }
    return cuts;
}

}  // namespace

void Minimap::addRoad(const Route& road) {
    std::vector<Waypoint> points = road.waypoints();
    // The repeated first point closes the loop with a last stretch.
    if (road.isClosed()) points.push_back(points.front());
    const auto at = [&](std::size_t index) { return fromAbove(points[index].position); };
    const auto isStraight = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first + 1; i < last; ++i)
            if (distanceToLine(at(i), at(first), at(last)) > straightEnough) return false;
        return true;
    };
    // Each stretch grows while the waypoints that it skips stay near it. If 0 to 3 is straight and
    // 0 to 4 is not, it ends at 3 and the next starts there, so no gap appears.
    for (std::size_t first = 0, last = 1; last < points.size(); first = last++) {
        while (last + 1 < points.size() && isStraight(first, last + 1)) ++last;
        // Half of each end's width adds up to the mean width: ends 6 and 10 wide give 3 + 5 = 8.
        stretches_.push_back({at(first), at(last), points[first].halfWidth + points[last].halfWidth});
    }
}

Transform Minimap::toMap() const {
    const Vec3 nose = target->forward();
    // Turns the nose to point up. For a target that faces +x, c is 0 and s is 1 / range, so a
    // place 90 metres ahead with range 180 lands at (0, 0.5).
    const float heading = std::atan2(nose.x, nose.z), c = std::cos(heading) / range, s = std::sin(heading) / range;
    Transform transform(Vec3(c, s, 0), Vec3(-s, c, 0), Vec3(0, 0, 1));
    // The transform has no offset yet, so this is the target's turned position; its negative
    // brings the target to the middle.
    transform[2] = Vec3(-apply(transform, fromAbove(target->worldPosition())), 1);
    return transform;
}

void Minimap::draw(Painter& painter) {
    if (!target) return;
    drawRoads(painter);
    // Places first, so that cars are drawn over them.
    for (const bool places : {true, false})
        for (const MinimapMarker* marker : MinimapMarker::allLive())
            if (static_cast<bool>(marker->icon) == places && !marker->node().isWithin(*target))
                drawMarker(painter, *marker);
}

void Minimap::drawRoads(Painter& painter) const {
    const Vec2 middle = painter.area().center();
    const float radius = middle.y;
    const Transform transform = toMap();
    const Brush whole{roadColor}, cut{roadColor, {}, cutsRound(middle, radius)};
    for (const Stretch& stretch : stretches_) {
        const Vec2 from = apply(transform, stretch.from) * radius, to = apply(transform, stretch.to) * radius;
        const float width = std::max(stretch.width / range * radius, thinnestRoad);
        if (distanceToLine(Vec2(0), from, to) > radius + width / 2) continue;
        // A line with both ends inside the circle cannot leave it, so only the others carry the
        // cuts.
        const bool crossesRim = std::max(glm::length(from), glm::length(to)) > radius - width / 2;
        painter.line(middle + from, middle + to, width, crossesRim ? cut : whole);
    }
}

void Minimap::drawMarker(Painter& painter, const MinimapMarker& marker) const {
    const Vec2 middle = painter.area().center();
    const float size = marker.icon ? placeSize : carSize, reach = middle.y - size / 2;
    Vec2 offset = locate(marker.node().worldPosition()) * middle.y;
    // Shortens the offset but keeps its direction, so a far marker sits whole inside the rim on
    // the side where its place lies.
    if (glm::length(offset) > reach) offset *= reach / glm::length(offset);

    const Vec2 point = middle + offset;
    // A line without length is a dot that, unlike a sprite, glides between pixels.
    painter.line(point, point, size, {inkColor});
    // A smaller dot over the ink leaves a ring: for a car, 6 over 8.
    painter.line(point, point, size - 2 * outline, {marker.color});
    if (marker.icon)
        painter.text({&marker.icon.code, 1}, Font::Icons, iconSize, point - Vec2(iconSize / 2, 0), inkColor);
}

}  // namespace qv
