// Markings, medians, kerbsides and the roundabout.
#include <algorithm>

#include "art/city/city_parts.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::city {
namespace {

// Half of one lane. Lane offsets elsewhere name a lane's middle, so this is added or taken away to
// reach its edges.
constexpr float laneHalfWidth = 1.85f;
constexpr float treePitch = 17;       ///< Metres.
constexpr float parkingPitch = 6.5f;  ///< Metres.
constexpr float parkedShare = 0.16f;  ///< Of the places along a kerb.
constexpr float startRunOut = 80;     ///< Metres of kerb left free ahead of where a free drive begins.

// `lanes` holds the offsets of one direction from the middle, innermost first, and `side` mirrors
// them for the other.
void markEdges(RoadPaint& paint, const Road& road) {
    const Section& section = *road.section;
    for (float side : {-1.f, 1.f}) {
        paint.curve(beside(road.middle, side * (section.lanes.back() + laneHalfWidth + 0.1f)), 0.14f);
        if (section.median > 0)
            paint.curve(beside(road.middle, side * (section.lanes[0] - laneHalfWidth)), 0.14f, paint::yellow);
    }
}

// Two lanes a direction get dashes halfway between them: lanes at 2 and 6 give -4 and 4. With one
// lane a single row on the middle line parts the directions.
void markLanes(RoadPaint& paint, const Road& road) {
    const std::vector<float>& lanes = road.section->lanes;
    const float between = (lanes.front() + lanes.back()) / 2;
    const std::vector<float> offsets = lanes.size() > 1 ? std::vector{-between, between} : std::vector{0.f};
    // One dash for each full 9 m, then spread evenly: 100 m gives 11 dashes about 9.1 m apart.
    // Under 9 m there are none, so the division by `dashes` never meets zero.
    const int dashes = static_cast<int>(road.middle.length() / 9);
    for (int i = 0; i < dashes; ++i) {
        const float along = (i + 0.5f) * road.middle.length() / dashes;
        for (float offset : offsets)
            paint.line(flat(road.middle.at(along - 1.8f).pose(offset).position),
                       flat(road.middle.at(along + 1.8f).pose(offset).position), 0.18f);
    }
}

/// The crossing and the stop line where traffic arrives at `end` along `direction`.
void markEnd(Works& works, const Section& section, Vec2 end, Vec2 direction) {
    RoadPaint& paint = works.scape.paint;
    const Vec2 right = rightOf(direction);
    paint.zebra(end + direction * 2.6f, headingOf(direction), 2 * section.halfWidth - 1);
    paint.line(end + right * (section.lanes.front() - laneHalfWidth + 0.1f),
               end + right * (section.lanes.back() + laneHalfWidth), 0.45f);
    // The dot product is how far out `end` lies in the direction of travel. With the last street
    // at 300, an end at 185 gets arrows and one at 285 does not. Using one limit both ways takes
    // the streets to lie evenly about the origin.
    const bool goesStraightOn = glm::dot(end, direction) + 30 < works.plan.streets.back();
    if (!goesStraightOn) return;
    for (float lane : section.lanes) paint.arrow(end - direction * 9.f + right * lane, headingOf(direction));
}

void plantMedian(Townscape& scape, Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    const float half = sections::avenue.median;
    // Widens the strip across its run and not lengthwise. The min and max let the ends come in
    // either order, and the shape fits streets that run along an axis.
    scape.ground.island(rounded(Plot{glm::min(from, to) - half * glm::abs(rightOf(along)),
                                     glm::max(from, to) + half * glm::abs(rightOf(along))}
                                    .corners(half * 0.8f)),
                        Cover::Grass);
    const Prop lamp = streetLamp(true);
    // Even, so that both ends get a palm, and at least 2, so that the division below holds. 100 m
    // gives 8 gaps of 11.5 m.
    const int gaps = 2 * std::max(1, static_cast<int>(glm::distance(from, to) / 24));
    for (int i = 0; i <= gaps; ++i) {
        const Vec2 spot = glm::mix(from + along * 4.f, to - along * 4.f, static_cast<float>(i) / gaps);
        if (i % 2)
            scape.put(lamp, spot, headingOf(rightOf(along)));
        else
            scape.plant(Plant::Palm, spot);
        // The last spot has no bush, as it would land 1.5 m past the end of the median.
        if (i < gaps) scape.plant(Plant::Bush, spot + along * 5.5f);
    }
}

void furnishHighway(Townscape& scape, const Route& middle) {
    const auto put = [&](const Prop& prop, float along, float turn) {
        const Route::Point point = middle.at(along);
        scape.put(prop, flat(point.position), headingOf(flat(point.direction)) + turn, 0);
    };
    const Outline line = beside(middle, 0);
    // Straight pieces laid end to end follow the outline, none longer than 50 m: a stretch of 120
    // m becomes three of 40 m.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const int pieces = 1 + static_cast<int>(glm::distance(line[i], line[i + 1]) / 50);
        const Vec2 piece = (line[i + 1] - line[i]) / static_cast<float>(pieces);
        for (int n = 0; n < pieces; ++n)
            scape.put(concreteBarrier(glm::length(piece)), line[i] + piece * (n + 0.5f), headingOf(piece) + 90, 0);
    }
    const Prop lamp = streetLamp(true);
    for (float along = 20; along < middle.length(); along += 40) put(lamp, along, 90);
    const float span = 2 * sections::highway.halfWidth + 2;
    for (float along : {75.f, middle.length() - 75}) put(signGantry(span), along, 0);
    put(footbridge(span), 205, 0);
}

/// Whether a car parked there would stand where a reset puts the player, or in the way of one who sets off from a
/// spawn point straight along the kerb.
bool isKeptClear(const City& city, Vec2 point) {
    const bool isNearReset = std::ranges::any_of(city.resetZones, [&](const ResetZone& zone) {
        return zone.resetPoint && glm::distance(flat(zone.resetPoint->position), point) < 20;
    });
    return isNearReset || std::ranges::any_of(city.spawnPoints, [&](const Pose& start) {
               const Vec2 ahead = glm::normalize(flat(start.rotation * axis::forward)),
                          offset = point - flat(start.position);
               // Splits the offset into a distance ahead and a distance aside. A place 30 m ahead
               // and 2 m aside is kept clear; one 3 m aside, or behind the start, is not.
               const float along = glm::dot(offset, ahead);
               return along > 0 && along < startRunOut && glm::length(offset - along * ahead) < 2.5f;
           });
}

void parkAlong(Works& works, Vec2 from, Vec2 along, float length) {
    Random& random = works.scape.random;
    for (float at = 20; at < length - 20; at += parkingPitch) {
        const Vec2 spot = from + along * at - rightOf(along) * 1.2f;
        // The cheap draw comes first and spares about five places in six the search through the
        // zones and spawn points.
        if (random.chance(parkedShare) && !isKeptClear(works.city, spot)) works.scape.parkCar(spot, headingOf(along));
    }
}

}  // namespace

void furnishRoad(Works& works, const Road& road) {
    markEdges(works.scape.paint, road);
    markLanes(works.scape.paint, road);
    // Compares addresses, so a copy of the highway section would not count as one. A highway gets
    // no crossings, arrows or planted median.
    if (road.section == &sections::highway) return furnishHighway(works.scape, road.middle);

    // The first two points are taken for the two ends, which holds for a straight road.
    const Outline ends = beside(road.middle, 0);
    const Vec2 along = glm::normalize(ends[1] - ends[0]);
    markEnd(works, *road.section, ends[1], along);
    markEnd(works, *road.section, ends[0], -along);
    if (road.section->median > 0) plantMedian(works.scape, ends[0], ends[1]);
}

// The block must lie to the right on the way from `from` to `to`, as `inward` is taken from that.
// The two points must differ, because the direction is divided by their distance.
void furnishKerb(Works& works, Vec2 from, Vec2 to, Plant trees) {
    Townscape& scape = works.scape;
    const float length = glm::distance(from, to);
    const Vec2 along = (to - from) / length, inward = rightOf(along);
    const float toRoad = headingOf(-inward), margin = cornerRadius + 4;
    scape.put(gutter(length - 2 * cornerRadius), (from + to) / 2.f + inward * 0.85f, toRoad);

    // An odd number, so that nothing stands in the middle, where the parks and landmarks have their gates.
    const int gaps = static_cast<int>((length - 2 * margin) / treePitch) | 1;
    // 100 m between the margins gives 5 gaps and 6 spots: lamps at 1 and 4, trees at 0, 3 and 5,
    // and at 2 a tree or, one time in five, a bus stop.
    for (int i = 0; i <= gaps; ++i) {
        const Vec2 spot = from + along * (margin + (length - 2 * margin) * i / gaps) + inward * 1.6f;
        if (i % 3 == 1)
            scape.lamp(spot, toRoad);
        else if (i == 2 && scape.random.chance(0.2f))
            scape.put(busStop(), spot + inward, toRoad);
        else
            scape.plant(trees, spot);
    }
    parkAlong(works, from, along, length);
}

void layRoundabout(Works& works) {
    Townscape& scape = works.scape;
    scape.ground.island(ring(Vec2(0), roundabout::island, 32), Cover::Grass, 2);
    scape.ground.patch(ring(Vec2(0), 15.5f, 16), Cover::Paving);
    scape.put(monument(), Vec2(0));
    for (Vec2 spot : ring(Vec2(0), 21, 16)) scape.plant(Plant::Flowers, spot);
    // Boards stand at the quarter headings, trees and arrows halfway between. The arrow at heading
    // 45 points to -45, square to the line from the centre, so traffic circles toward falling
    // headings.
    for (float heading : {0, 90, 180, 270}) {
        scape.put(chevronBoard(), toward(heading) * (roundabout::island - 1.2f), heading);
        scape.plant(Plant::Cypress, toward(heading + 45) * 17.5f);
        scape.paint.arrow(toward(heading + 45) * roundabout::lane, heading - 45);
    }
    scape.paint.curve(arc(Vec2(0), roundabout::island + 1, 0, 360, 32), 0.2f, paint::yellow);
    for (float radius : {roundabout::lane - 3, roundabout::lane + 3})
        for (float heading = 0; heading < 360; heading += 12)
            scape.paint.line(toward(heading) * radius, toward(heading + 5) * radius, 0.18f);
}

}  // namespace qv::city
