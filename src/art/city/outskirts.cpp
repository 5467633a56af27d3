// The edge of the city: the green belt inside the highway, and the wall, suburbs and hills outside it.
#include "art/city/city_parts.h"
#include "art/town/buildings.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::city {
namespace {

constexpr float verge = 5;          ///< Metres of grass between the highway and the wall.
constexpr float wallHeight = 3.2f;  ///< Metres.

// The corner radius grows with the offset, so the bends stay concentric and the line keeps the
// same distance from the highway all the way round: 11.5 m outward gives a radius of 101.5 m.
Outline highwayLine(const CityPlan& plan, float outward) {
    return rounded(Plot::around(Vec2(0), Vec2(2 * (plan.highway + outward))).corners(highwayBend + outward));
}

/// Calls `place(point, outward)` every `pitch` metres along a line.
void along(const Outline& line, Route::Ends ends, float pitch, const auto& place) {
    const Route route = routeAlong(line, 0, ends);
    for (float at = pitch / 2; at < route.length(); at += pitch) {
        const Vec2 point = flat(route.at(at).position);
        // The direction of travel is taken between points 1 m behind and 1 m ahead, which smooths
        // it at corners. Outward is the left of travel, so lines must run clockwise round the
        // city.
        place(point, -rightOf(glm::normalize(flat(route.at(at + 1).position) - flat(route.at(at - 1).position))));
    }
}

void addWall(Townscape& scape, const Outline& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 from = line[i], to = line[(i + 1) % line.size()];
        // Splits a side into equal pieces shorter than 60 m: 130 m gives three of about 43 m. The
        // wall's panels and the fence share these ends, so they stay in step.
        const int pieces = 1 + static_cast<int>(glm::distance(from, to) / 60);
        const Vec2 piece = (to - from) / static_cast<float>(pieces);
        for (int n = 0; n < pieces; ++n) {
            Draft wall;
            panels(tiled(wall.body, tiles::brick), Vec3(0), {glm::length(piece), wallHeight}, 9);
            scape.put(wall.finish(), from + piece * (n + 0.5f), headingOf(rightOf(piece)));
            scape.fence(from + piece * static_cast<float>(n), from + piece * (n + 1.f));
        }
    }
}

void addSuburb(Townscape& scape, Vec2 point, Vec2 outward) {
    Random& random = scape.random;
    const Vec2 spot = point + outward * random.between(0, 30);
    const float heading = headingOf(-outward);
    if (random.chance(0.08f)) return scape.put(shrine(), point, heading);
    // Drawn only when the shrine's chance has failed, so towers get 22% of the remaining 92%,
    // about a fifth of the places. The rest become ordinary buildings.
    if (random.chance(0.22f)) return scape.put(towerBlock(random.below(1000)), spot, heading);
    const auto facade = static_cast<Facade>(random.below(6));
    scape.put(building({{20, 16}, 3 + random.below(4), facade, GroundFloor::Homes, random.below(1000), true}), spot,
              heading);
}

}  // namespace

// Laid out as the north-eastern quarter, and turned into place.
void layBelt(Works& works, float heading) {
    Townscape& scape = works.scape;
    // These are kerb lines, measured from the city's middle: `start` is the avenue's, `inner` the
    // outermost street's and `outer` the highway's near one. Taking the highway's half width off
    // the bend as well keeps it concentric with the road.
    const float start = sections::avenue.halfWidth, inner = works.plan.streets.back() + sections::street.halfWidth;
    const float outer = works.plan.highway - sections::highway.halfWidth,
                bend = highwayBend - sections::highway.halfWidth;
    const auto at = [&](float x, float z) { return turned({x, z}, heading); };
    // An L round the corner of the outermost streets, with its points in clockwise order. Only the
    // corner by the highway has the wide bend.
    scape.ground.island(rounded({{at(start, inner), cornerRadius},
                                 {at(start, outer), cornerRadius},
                                 {at(outer, outer), bend},
                                 {at(outer, start), cornerRadius},
                                 {at(inner, start), cornerRadius},
                                 {at(inner, inner), cornerRadius}}),
                        Cover::Grass, pavement);
    // Both kerbs run so that the street lies on their left, as furnishKerb requires: west along
    // the northern street, then north along the eastern one.
    furnishKerb(works, at(inner, inner), at(start, inner), Plant::Plane);
    furnishKerb(works, at(inner, start), at(inner, inner), Plant::Plane);

    const float front = inner + pavement - 0.5f;
    const Quarter quarter = heading == 180 ? Quarter::OldTown : Quarter::Homes;
    scape.buildRow(quarter, at(front, front), at(start + pavement, front));
    scape.buildRow(quarter, at(front, start + pavement), at(front, front));

    // The arc's centre has already been turned by `at`, but its angles have not, so `heading` is
    // added to them here. The two points added below carry the row along the straights, 11 m
    // inside the kerb.
    Outline trees = arc(at(outer - bend, outer - bend), bend - 11, heading, heading + 90, 6);
    trees.insert(trees.begin(), at(start + 6, outer - 11));
    trees.push_back(at(outer - 11, start + 6));
    int count = 0;
    along(trees, Route::Ends::Open, 13, [&](Vec2 point, Vec2 outward) {
        // The count starts at 1, so with a pitch of 13 m the first billboard stands 149.5 m along
        // the row. This test comes first, so a billboard takes the place of a tree.
        if (++count % 12 == 0) return scape.put(billboard(count / 12), point, headingOf(outward) + 65);
        scape.plant(count % 5 ? Plant::Plane : Plant::Blossom, point - outward * scape.random.between(-2, 8));
    });
}

void layOutskirts(Works& works) {
    Townscape& scape = works.scape;
    const float edge = sections::highway.halfWidth;
    scape.ground.surroundings(highwayLine(works.plan, edge), Cover::Grass);
    // Going outward from the highway's kerb: the wall at 5 m, a row of trees at 9 m and the suburb
    // from 36 m, where addSuburb may push a building up to 30 m further.
    addWall(scape, highwayLine(works.plan, edge + verge));
    along(highwayLine(works.plan, edge + verge + 4), Route::Ends::Closed, 12,
          [&](Vec2 point, Vec2) { scape.plant(scape.random.chance(0.7f) ? Plant::Cypress : Plant::Plane, point); });
    along(highwayLine(works.plan, edge + 36), Route::Ends::Closed, 36,
          [&](Vec2 point, Vec2 outward) { addSuburb(scape, point, outward); });
    scape.hills(Vec2(0), works.plan.highway * 1.95f, rgb(0x8c9a58), rgb(0xc2a37c));
}

}  // namespace qv::city
