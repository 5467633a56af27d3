// The town round a parking layout.
#include "art/parking/parking_parts.h"
#include "art/town/buildings.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::parking {
namespace {

constexpr float hedgeDistance = 1.6f, treeDistance = 3.6f, frontDistance = 8;  // Metres from the kerb.

struct Side {
    Vec2 from, to;

    Vec2 middle() const { return (from + to) / 2.f; }
    // The ground lies to the right of the way from `from` to `to`. The two must differ, since
    // normalizing a zero vector gives NaN.
    Vec2 inward() const { return rightOf(glm::normalize(to - from)); }
};

// The values index the plot's corners: West runs from corner 0 to 1, and South from 3 back to 0.
// North and South are the odd ones, which layStreetSide relies on.
enum SideName { West, North, East, South };

// A negative shrink grows the plot, so the side lies `distance` metres outside the kerb and gets
// longer with it. Neighbouring sides at one distance share a corner point.
Side sideOf(const Plot& plot, int side, float distance) {
    const std::vector<Corner> corners = plot.shrunk(-distance).corners();
    return {corners[side].point, corners[(side + 1) % 4].point};
}

void layBorder(Townscape& scape, const Plot& ground, int side, Plant trees) {
    const Side hedge = sideOf(ground, side, hedgeDistance), row = sideOf(ground, side, treeDistance);
    const float heading = headingOf(hedge.inward());
    scape.put(planter({glm::distance(hedge.from, hedge.to) - 1, 1}), hedge.middle(), heading);
    scape.fence(hedge.from, hedge.to);
    // At least two, so that even a short side gets a tree and a lamp. A 40 m row gives 5 spots at
    // 0, 8, 16, 24 and 32 m, with trees at 0, 16 and 32. Its end is left to the next side, which
    // starts there.
    const int gaps = std::max(2, static_cast<int>(glm::distance(row.from, row.to) / 8));
    for (int i = 0; i < gaps; ++i) {
        const Vec2 spot = glm::mix(row.from, row.to, static_cast<float>(i) / gaps);
        if (i % 2)
            scape.lamp(spot, heading);
        else
            scape.plant(trees, spot);
    }
}

void layParkSide(Townscape& scape, const Plot& ground, int side) {
    for (const auto& [distance, kind] :
         {std::pair{11.f, Plant::Blossom}, {30.f, Plant::Plane}, {44.f, Plant::Cypress}}) {
        const Side row = sideOf(ground, side, distance);
        // Starting 8 % in keeps clear of the corner where the row of the side before ends.
        scape.plantRow(kind, glm::mix(row.from, row.to, 0.08f), row.to, kind == Plant::Cypress ? 7 : 12);
    }
    const Side far = sideOf(ground, side, 52);
    scape.buildRow(Quarter::Homes, far.to, far.from, false);
    if (side == North) scape.put(shrine(), sideOf(ground, side, 21).middle(), 180);
}

// Called for the north side alone, yet it also sets old houses 56 m out in the west and east,
// behind the street rows that those sides get from layStreetSide.
void layMosqueSide(Townscape& scape, const Plot& ground) {
    scape.put(mosque(), sideOf(ground, North, frontDistance + 22).middle(), 180);
    const Side back = sideOf(ground, North, 56);
    scape.buildRow(Quarter::OldTown, back.to, back.from, false);
    for (int side : {West, East}) {
        const Side wing = sideOf(ground, side, 56);
        scape.buildRow(Quarter::OldTown, wing.to, wing.from, false);
    }
}

void layStreetSide(Townscape& scape, const Plot& ground, int side, Quarter quarter) {
    // A ground 40 m wide has a front of 56 m here, which the overlap lengthens to 68 m in the
    // north and south.
    const Side front = sideOf(ground, side, frontDistance);
    // The northern and southern rows reach into the corners.
    const Vec2 overlap = glm::normalize(front.to - front.from) * (side % 2 ? 6.f : 0.f);
    scape.buildRow(quarter, front.to + overlap, front.from - overlap, quarter == Quarter::Bazaar);
}

void laySkyline(Townscape& scape, const ParkingPlan& plan) {
    const bool old = plan.setting >= Setting::OldTown && plan.setting != Setting::Park;
    // Steps of 60 degrees give 6 minarets, from 20 to 320; steps of 36 give 10 towers, from 20 to
    // 344.
    for (float heading = 20; heading < 360; heading += old ? 60 : 36) {
        const Vec2 spot = toward(heading) * (glm::length(plan.ground.max) + scape.random.between(85, 120));
        scape.put(old ? minaret() : towerBlock(scape.random.below(1000)), spot, heading + 180);
    }
    if (plan.setting == Setting::Towers) scape.put(skyTower(), {40, 270});
    if (plan.setting == Setting::OldTown) scape.put(mosque(), {0, plan.ground.max.y + 50}, 180);
    scape.hills(Vec2(0), 380, rgb(0x8c9a58), rgb(0xc2a37c));
}

}  // namespace

void laySurroundings(Townscape& scape, const ParkingPlan& plan) {
    const bool park = plan.setting == Setting::Park, mosque = plan.setting == Setting::Mosque;
    // Mosque borrows the houses of the old town. The value cast from Park goes unused, because its
    // sides never reach layStreetSide.
    const Quarter quarter = mosque ? Quarter::OldTown : static_cast<Quarter>(plan.setting);
    const Plant trees = mosque || plan.setting == Setting::Bazaar ? Plant::Palm
                        : plan.setting == Setting::OldTown        ? Plant::Cypress
                                                                  : Plant::Plane;
    scape.ground.asphalt(plan.ground.shrunk(-1));
    scape.ground.surroundings(rounded(plan.ground.corners(1.5f)), park ? Cover::Grass : Cover::Paving);
    for (int side : {West, North, East, South}) {
        layBorder(scape, plan.ground, side, trees);
        if (park)
            layParkSide(scape, plan.ground, side);
        else if (mosque && side == North)
            layMosqueSide(scape, plan.ground);
        else  // Towers on the sunny sides would put the whole ground in the shade.
            layStreetSide(scape, plan.ground, side,
                          quarter == Quarter::Towers && side != North ? Quarter::Homes : quarter);
    }
    // At 2.6 m out, the sign stands between the hedge at 1.6 m and the trees at 3.6 m.
    scape.put(parkingSign(), plan.ground.max + Vec2(-6, 2.6f), 180);
    laySkyline(scape, plan);
}

}  // namespace qv::parking
