// The blocks that are lined with buildings.
#include <algorithm>

#include "art/city/city_parts.h"
#include "art/town/buildings.h"
#include "art/town/fuel_station.h"
#include "art/town/street_props.h"

namespace qv::city {
namespace {

constexpr float circusClearance = 45;  ///< Metres of an avenue's frontage that the roundabout takes.
constexpr Vec2 fuelYard{52, 40};       ///< Metres.

Plant treesOf(Use use) {
    return use == Use::OldTown || use == Use::Bazaar ? Plant::Cypress : Plant::Plane;
}

// Only the first `sides` edges are furnished. The wrap goes by the number of corners, so an
// outline with more edges than that keeps its last ones bare, as where a block meets the
// roundabout or the fuel yard.
void furnishKerbs(Works& works, const std::vector<Corner>& corners, int sides, Plant trees) {
    for (int i = 0; i < sides; ++i)
        furnishKerb(works, corners[i].point, corners[(i + 1) % corners.size()].point, trees);
}

/// The north and south rows run from corner to corner, and the other two fit between them.
void lineWithBuildings(Townscape& scape, const Plot& plot, Quarter quarter) {
    // Shrunk by the pavement, so that the fronts stand along its back edge.
    const std::vector<Corner> corners = plot.shrunk(pavement).corners();
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side].point, to = corners[(side + 1) % 4].point;
        const bool whole = side % 2;
        const float depth = quarter == Quarter::Bazaar ? 11 : Townscape::rowDepth;
        // The even sides give up a row's depth and 0.2 m at both ends, where the odd rows already
        // fill the corners. In the bazaar that is 11.2 m, so a side of 50 m keeps 27.6 m.
        const Vec2 trim = glm::normalize(to - from) * (whole ? 0 : depth + 0.2f);
        scape.buildRow(quarter, from + trim, to - trim, whole || quarter == Quarter::Bazaar);
    }
}

void layStreetBlock(Works& works, const Block& block) {
    works.scape.ground.island(rounded(block.plot.corners(cornerRadius)), Cover::Paving);
    furnishKerbs(works, block.plot.corners(), 4, treesOf(block.use));
    // The cast needs both enums to list these uses in the same order. Moving an entry in one of
    // them would silently build another quarter here.
    lineWithBuildings(works.scape, block.plot, static_cast<Quarter>(block.use));
    if (block.use == Use::Towers)
        works.scape.put(towerBlock(works.scape.random.below(1000), {28, 28}), block.plot.centre());
}

// Laid out as the north-eastern block, and turned into place.
void layCircusBlock(Works& works, const Block& block) {
    Townscape& scape = works.scape;
    // The north-eastern block lies on a heading of 45 degrees and is not turned; one on 135 is
    // turned by 90.
    const float heading = headingOf(block.plot.centre()) - 45, near = sections::avenue.halfWidth;
    // The width stands for the depth too, so these blocks must be square. `start` is where the
    // corner cut off by the roundabout begins on each avenue.
    const float far = near + block.plot.size().x, start = near + circusClearance;
    const auto at = [&](float x, float z) { return turned({x, z}, heading); };

    // Runs from one end of the cut round the three full corners to the other end. The two ends
    // have no radius, because the curve of the kerb joins on there.
    std::vector<Corner> corners{{at(near, start)},
                                {at(near, far), cornerRadius},
                                {at(far, far), cornerRadius},
                                {at(far, near), cornerRadius},
                                {at(start, near)}};
    furnishKerbs(works, corners, 4, Plant::Plane);
    // The outline has arrived at the eastern end of the cut, so the arc runs backwards, from 68
    // degrees to 22, to close it without crossing itself.
    for (Vec2 point : arc(Vec2(0), roundabout::kerb, heading + 68, heading + 22, 6)) corners.push_back({point});
    scape.ground.island(rounded(corners), Cover::Paving);

    const Quarter quarter = static_cast<Quarter>(block.use);
    const float low = near + pavement, high = far - pavement, trim = Townscape::rowDepth + 0.2f;
    // The first and third rows stop a row's depth short of the corners that the second and fourth
    // fill. The first and last also end at the cut, which leaves the side toward the roundabout to
    // the three buildings below.
    scape.buildRow(quarter, at(low, start), at(low, high - trim));
    scape.buildRow(quarter, at(low, high), at(high, high));
    scape.buildRow(quarter, at(high, high - trim), at(high, low + trim), false);
    scape.buildRow(quarter, at(high, low), at(start, low));
    for (int i = -1; i <= 1; ++i) {
        // The three buildings fan out round the middle of the block, at 28.5, 45 and 61.5 degrees
        // before the turn, all within the arc. The added 180 turns them to face the roundabout.
        const float facing = heading + 45 + 16.5f * i;
        const BuildingPlan plan{{15.2f, 14},
                                i ? 5 : 7,
                                i ? Facade::Ochre : Facade::Travertine,
                                GroundFloor::Shops,
                                scape.random.below(1000)};
        scape.put(building(plan), toward(facing) * (roundabout::kerb + pavement + 8), facing + 180);
        if (i) scape.lamp(toward(facing) * (roundabout::kerb + 1.2f), facing + 180);
    }
}

void addFuelStation(Works& works, Vec2 point) {
    works.scape.put(fuelStation(), point, 180, 0);
    // An arrow at each end of three lanes, 7 m apart.
    for (float lane : {-7.f, 0.f, 7.f})
        for (float x : {-16.f, 16.f}) works.scape.paint.arrow(point + Vec2(x, lane), 270);
    // The badge gets a node of its own instead of being put into the scape, because the fuel stop
    // recorded below is given that node.
    Node& sign = works.parent.addChild("fuel sign");
    sign.setPosition(lifted(point, fuelForecourt.y + 4.5f));
    sign.setScale(Vec3(1.6f));
    sign.add<Model>(std::vector{DetailLevel{fuelBadge().near}});
    // The box is centred half its own height up, so that it stands on the ground.
    works.city.fuelStops.push_back({{lifted(point, fuelForecourt.y / 2), fuelForecourt}, sign});
}

// The station stands in a yard that is cut out of the block's south side.
void layFuelBlock(Works& works, const Plot& plot) {
    Townscape& scape = works.scape;
    // Centred along the block's south edge and flush with it, so that the yard is open to the
    // street.
    const Plot yard = Plot::around({plot.centre().x, plot.min.y + fuelYard.y / 2}, fuelYard),
               lots = plot.shrunk(pavement);
    std::vector<Corner> corners = plot.corners(cornerRadius);
    // Three sides only: the fourth is the south one, which the yard interrupts.
    furnishKerbs(works, corners, 3, Plant::Plane);
    const std::vector<Corner> cut = yard.corners(cornerRadius);
    // The yard's corners go in backwards between the last corner and the first, so the outline
    // dips in round the yard and comes out again. In their own order they would make it cross
    // itself.
    corners.insert(corners.end(), cut.rbegin(), cut.rend());
    scape.ground.island(rounded(corners), Cover::Paving);

    // The side rows end here, just short of the row of shops that fills the whole north side.
    const float back = lots.max.y - Townscape::rowDepth - 0.2f;
    scape.buildRow(Quarter::Homes, lots.min, {lots.min.x, back});
    scape.buildRow(Quarter::Shops, {lots.min.x, lots.max.y}, lots.max);
    scape.buildRow(Quarter::Homes, {lots.max.x, back}, {lots.max.x, lots.min.y});
    scape.plantRow(Plant::Cypress, {yard.min.x + 4, yard.max.y + 3}, yard.max + Vec2(-4, 3), 6);
    scape.put(billboard(1), {yard.min.x + 9, yard.max.y + 1.5f}, 180);
    addFuelStation(works, {yard.centre().x, yard.min.y + 15});
}

}  // namespace

// The cases that return see to their own kerbs, while those that break share the call at the end.
// A block's place at the roundabout counts only for uses without a case of their own, and these
// are the ones whose use is cast to a quarter.
void layBlock(Works& works, const Block& block) {
    switch (block.use) {
        case Use::Square: return laySquare(works);
        case Use::Fuel: return layFuelBlock(works, block.plot);
        case Use::Park: layPark(works, block.plot); break;
        case Use::Mosque: layMosque(works, block.plot); break;
        case Use::Mast: layMast(works, block.plot); break;
        default: return block.atRoundabout ? layCircusBlock(works, block) : layStreetBlock(works, block);
    }
    furnishKerbs(works, block.plot.corners(), 4, block.use == Use::Park ? Plant::Plane : Plant::Palm);
}

}  // namespace qv::city
