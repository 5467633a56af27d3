// The open blocks: parks, and the grounds of the landmarks.
#include "art/city/city_parts.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::city {
namespace {

constexpr float walkWidth = 8;  ///< Metres; a car fits.

/// A lawn with four walks, lined with cypresses, that lead to a round court.
void layFourfoldGarden(Townscape& scape, const Plot& plot, float court) {
    scape.ground.island(rounded(plot.corners(cornerRadius)), Cover::Grass, pavement);
    const Vec2 centre = plot.centre(), half = plot.size() / 2.f - pavement;
    // The angle from a walk's middle to its edge, seen from the centre at the court's rim: asin(4
    // / 15), about 15.5 degrees, in a park. The arcs of the rim start and stop there, so they meet
    // the walks without a gap.
    const float mouth = glm::degrees(std::asin(walkWidth / 2 / court));
    // One closed outline for the court and its walks. Each arm adds its two outer corners and then
    // the rim as far as the next arm, so the points must be added in this clockwise order.
    Outline walks;
    for (int arm = 0; arm < 4; ++arm) {
        // Arms 0 and 2 run along z and take the second half extent; arms 1 and 3 run along x and
        // take the first.
        const Vec2 out = toward(90 * arm), side = rightOf(out) * (walkWidth / 2),
                   end = centre + out * half[1 - arm % 2];
        const Outline rim = arc(centre, court, 90 * arm + mouth, 90 * arm + 90 - mouth, 3);
        walks.insert(walks.end(), {end - side, end + side});
        walks.insert(walks.end(), rim.begin(), rim.end());
        // `side` is already 4 m long, so the rows stand 5.6 m from the walk's middle, 1.6 m
        // outside its edge.
        for (float way : {-1.4f, 1.4f})
            scape.plantRow(Plant::Cypress, centre + out * (court + 4) + side * way, end - out * 4.f + side * way, 9);
        const Vec2 diagonal = toward(90 * arm + 45);
        scape.put(bench(), centre + diagonal * (court - 1.5f), headingOf(-diagonal));
        scape.plant(Plant::Flowers, centre + diagonal * (court + 3.5f));
    }
    scape.ground.patch(walks, Cover::Paving);
}

void plantGroves(Townscape& scape, const Plot& plot, float clearing) {
    constexpr Plant kinds[] = {Plant::Plane, Plant::Plane, Plant::Blossom, Plant::Blossom, Plant::Bush, Plant::Flowers};
    // The last 3 m make up for the random shift below, which could otherwise carry a plant onto
    // the pavement.
    const Vec2 half = plot.size() / 2.f - pavement - 3.f;
    for (float x = 12; x < half.x; x += 11)
        for (float z = 12; z < half.y; z += 11)
            for (Vec2 quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                const Vec2 offset{x + scape.random.between(-3, 3), z + scape.random.between(-3, 3)};
                // Tested after the shift, so no plant comes nearer than `clearing`, which callers
                // set wider than the court and its flowers.
                if (glm::length(offset) > clearing)
                    scape.plant(scape.random.pick(kinds), plot.centre() + offset * quarter);
            }
}

}  // namespace

void layPark(Works& works, const Plot& plot) {
    layFourfoldGarden(works.scape, plot, 15);
    plantGroves(works.scape, plot, 22);
    works.scape.put(plot.centre().y < 0 ? fountain() : shrine(), plot.centre(), 180);
}

void layMast(Works& works, const Plot& plot) {
    layFourfoldGarden(works.scape, plot, 24);
    plantGroves(works.scape, plot, 32);
    works.scape.put(skyTower(), plot.centre());
}

// It faces east, over a forecourt with two pools.
void layMosque(Works& works, const Plot& plot) {
    Townscape& scape = works.scape;
    const Vec2 centre = plot.centre();
    scape.ground.island(rounded(plot.corners(cornerRadius)), Cover::Paving);
    scape.put(mosque(), centre - Vec2(14, 0), 90);
    for (float side : {-1.f, 1.f}) {
        // The pools' lawns reach from 8 to 32 m on either side of the axis. That leaves an
        // approach 16 m wide to the mosque, and room for the cypresses at 36 m.
        const Vec2 pool = centre + Vec2(25, side * 20);
        scape.ground.patch(rounded(Plot::around(pool, {24, 24}).corners(3)), Cover::Grass);
        scape.put(fountain(), pool);
        for (Vec2 bed : ring(pool, 8.8f, 6)) scape.plant(Plant::Flowers, bed);
        scape.plantRow(Plant::Cypress, centre + Vec2(-34, side * 36), centre + Vec2(34, side * 36), 8.5f);
    }
}

}  // namespace qv::city
