/*
 * Turns the plan's landmarks, rows and scatters into positions and headings, and offers each prop
 * to the site, which accepts or refuses it. The `add` methods find a station of the centre line,
 * get a mesh from `pick` and pass it on through `place`. One random sequence, seeded by the plan,
 * runs through all calls, so a change in their order changes the variants and places that follow.
 * `keepInView` has to come before the props that it should hold back.
 */
#include "art/circuits/dresser.h"

#include "engine/core/log.h"

namespace qv {
namespace {

using enum PropKind::Footing;

constexpr int triesForEach = 6;                   ///< Of a scatter's props.
constexpr float viewLength = 70, viewWidth = 14;  ///< Metres, of the open ground before a landmark.
constexpr float retryStep = 3;                    ///< Metres that a row moves on when it finds no room.

/// The heading that faces the road squarely from that place.
float facingRoad(const Station& station, Vec2 place) {
    // The sign is 1 to the right of the road and -1 to the left. Beside a road that heads for 0
    // degrees, a place on the right gets -90 and so looks left, at the road.
    return station.heading() - 90 * glm::sign(glm::dot(place - onMap(station.position), onMap(station.right)));
}

}  // namespace

// The kind's name must be known, as the lookup is not checked here. A colour in the plan goes
// before the kind's own, and that before the accent. The reference stays valid while later props
// are made, because a std::map does not move its entries.
const Prop& Dresser::pick(const PropChoice& choice, const Station& station) {
    const PropKind& kind = *findPropKind(choice.kind);
    const Color color = choice.color.value_or(kind.color.value_or(plan_.road.accent));
    const int seed = plan_.seed + random_.below(kind.variants);
    // Whole metres let stations of nearly equal width share one mesh, and rounding up keeps it
    // wide enough: a half width of 6 and a margin of 3.6 give 19.2, hence 20. Other footings use
    // 0, so the width of the road does not split them.
    const float span = kind.footing == Roadside ? std::ceil(2 * (station.halfWidth + plan_.road.margin())) : 0;
    const auto [entry, isNew] = made_.try_emplace({&kind, seed, {color.r, color.g, color.b}, static_cast<int>(span)});
    if (isNew) entry->second = kind.make({seed, color, span});
    return entry->second;
}

bool Dresser::place(const Prop& prop, const PropChoice& choice, Vec3 position, float heading) {
    const PropKind::Footing footing = findPropKind(choice.kind)->footing;
    Stand stand{position, heading, Vec3(choice.size)};
    // For a wild prop the caller's heading is dropped. The two scales multiply, so its height
    // ranges from 0.675 to 1.4 times the chosen size.
    if (footing == Wild) {
        stand.heading = random_.between(0, 360);
        stand.scale *= random_.between(0.75f, 1.25f);
        stand.scale.y *= random_.between(0.9f, 1.12f);
        const float brightness = random_.between(0.86f, 1);
        stand.tint = {brightness * random_.between(0.94f, 1), brightness, brightness * random_.between(0.92f, 1), 1};
    }
    return site_.place(prop, footing, stand);
}

void Dresser::add(const LandmarkPlan& landmark) {
    const auto [index, gap] = plan_.line.nearest(landmark.at);
    const Station& station = plan_.line[index];
    // A negative gap means a place on the asphalt. The prop then moves to the middle of the road,
    // as it could not span it evenly from elsewhere.
    const bool spans = gap < 0;
    const Vec3 position = spans ? station.position : Vec3(landmark.at.x, station.position.y, landmark.at.y);
    const float heading = landmark.heading.value_or(spans ? station.heading() : facingRoad(station, landmark.at));
    if (!place(pick(landmark.prop, station), landmark.prop, position, heading))
        logWarning("{}: no room for the {} at [{}, {}]", plan_.name, landmark.prop.kind, landmark.at.x, landmark.at.y);
}

void Dresser::keepInView(const LandmarkPlan& landmark) {
    const auto [index, gap] = plan_.line.nearest(landmark.at);
    if (gap < 0 || gap > viewLength) return;
    const Station viewpoint = plan_.line.at(index * plan_.line.step() - viewLength);
    site_.keepClear(onMap(viewpoint.position), landmark.at, viewWidth);
}

void Dresser::add(const RowPlan& row) {
    using enum RowPlan::Side;
    if (row.side == Left || row.side == Both) lineSide(row, -1);
    if (row.side == Right || row.side == Both) lineSide(row, 1);
    if (row.side == Over) roofOver(row);
}

void Dresser::lineSide(const RowPlan& row, float side) {
    const bool isWild = findPropKind(row.prop.kind)->footing == Wild;
    for (float distance = row.from; distance < row.to;) {
        const Station start = plan_.line.at(distance);
        const Prop& prop = pick(row.prop, start);
        const Bounds bounds = prop.bounds();
        const float front = plan_.road.margin() + row.setBack;
        // `stretch` turns metres beside the road into metres of the lap: at 1.25, a prop 10 m wide
        // uses up 8 m. The floor of 0.3 keeps the division sound on the inside of a tight bend,
        // where the factor shrinks.
        const float stretch = std::max(start.stretch(side, front), 0.3f);
        const float width = bounds.size().x * row.prop.size / stretch;
        const Station station = plan_.line.at(distance + width / 2);
        // A prop's front is its greatest Z, so its origin moves back by that much. A wild one
        // turns at random and has no fixed front.
        const Vec3 position = station.beside(side, front + (isWild ? 0 : bounds.max.z * row.prop.size));
        const bool placed = place(prop, row.prop, position, station.heading() - 90 * side);
        distance += placed ? width + row.gap / stretch : retryStep;
    }
}

void Dresser::roofOver(const RowPlan& row) {
    for (float distance = row.from; distance < row.to;) {
        const Station station = plan_.line.at(distance);
        const Prop& prop = pick(row.prop, station);
        // The result is ignored: a refused bay leaves a hole, and those after it keep their
        // spacing.
        place(prop, row.prop, station.position, station.heading());
        distance += prop.bounds().size().z * row.prop.size + row.gap;
    }
}

Vec2 Dresser::randomSpot(const ScatterPlan& scatter) {
    if (scatter.around) {
        // The square root spreads the spots evenly over the disc. Without it they would crowd
        // round the middle.
        const float angle = random_.between(0, 2 * pi), reach = scatter.radius * std::sqrt(random_.unit());
        return *scatter.around + Vec2(std::sin(angle), std::cos(angle)) * reach;
    }
    const Station station = plan_.line.at(random_.between(0, plan_.line.length()));
    const float side = random_.chance(0.5f) ? 1 : -1;
    return onMap(station.beside(side, plan_.road.margin() + random_.between(scatter.nearest, scatter.farthest)));
}

void Dresser::add(const ScatterPlan& scatter) {
    for (int placed = 0, tries = 0; placed < scatter.count && tries < scatter.count * triesForEach; ++tries) {
        const Vec2 spot = randomSpot(scatter);
        const auto [index, gap] = plan_.line.nearest(spot);
        const float fromBarrier = gap - plan_.road.margin();
        // A spot taken beside one stretch of road may lie close to another, and one from `around`
        // takes no account of the road, so the distance is checked against the nearest station. A
        // rejected spot still counts as a try, which ends the loop when there is no room.
        if (fromBarrier < scatter.nearest || fromBarrier > scatter.farthest) continue;
        const Station& station = plan_.line[index];
        placed += place(pick(scatter.prop, station), scatter.prop, {spot.x, 0, spot.y}, facingRoad(station, spot));
    }
}

}  // namespace qv
