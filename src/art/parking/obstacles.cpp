// What stands in a parking layout.
#include "art/parking/parking_parts.h"
#include "art/town/fuel_station.h"
#include "art/town/landmarks.h"
#include "art/town/street_props.h"

namespace qv::parking {
namespace {

constexpr float conePitch = 2.2f, tyrePitch = 1.3f;  // Metres.

// Needs at least one point, for the last prop. Each stretch leaves out its own end, which the next
// one starts with, so no corner gets two. The count is rounded down and the gaps widen to fit: 10
// m at a pitch of 2.2 m gives 4 props, 2.5 m apart.
void dotAlong(Townscape& scape, const Prop& prop, const Outline& points, float pitch) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const int count = std::max(1, static_cast<int>(glm::distance(points[i], points[i + 1]) / pitch));
        for (int n = 0; n < count; ++n)
            scape.put(prop, glm::mix(points[i], points[i + 1], static_cast<float>(n) / count), 0, 0);
    }
    scape.put(prop, points.back(), 0, 0);
}

Prop fencePiece(Fence kind, float length) {
    if (kind == Fence::Hedge) return planter({length, 1.2f});
    return kind == Fence::Concrete ? concreteBarrier(length - 0.1f) : stripedBarrier(length - 0.15f);
}

void layGarden(Townscape& scape, const Plot& plot) {
    scape.ground.island(rounded(plot.corners(1.4f)), Cover::Grass);
    scape.put(planter(plot.shrunk(1.3f).size()), plot.centre(), 0, -0.15f);  // So that it is no short cut.
    // Plants stand in one row along the longer side, with its ends 3 m inside the plot. A plot of
    // 30 by 10 m has a reach of 12 m, hence 3 gaps and 4 plants, 8 m apart.
    const Vec2 reach = glm::max(plot.size() / 2.f - 3.f, 0.f);
    const Vec2 axis = reach.x > reach.y ? Vec2(reach.x, 0) : Vec2(0, reach.y);
    const int gaps = std::max(2, static_cast<int>(glm::length(axis) / 3.5f));
    constexpr Plant kinds[] = {Plant::Blossom, Plant::Cypress};
    for (int i = 0; i <= gaps; ++i) scape.plant(kinds[i % 2], plot.centre() + axis * (2.f * i / gaps - 1));
}

void layFountain(Townscape& scape, const Plot& plot) {
    scape.ground.island(rounded(plot.corners(4)), Cover::Grass, 1.4f);
    scape.put(fountain(), plot.centre());
    for (const Corner& corner : plot.shrunk(3).corners()) scape.plant(Plant::Palm, corner.point);
}

}  // namespace

void layFence(Townscape& scape, const FenceLine& fence) {
    if (fence.kind == Fence::Cones) return dotAlong(scape, trafficCone(), fence.points, conePitch);
    if (fence.kind == Fence::Tyres) return dotAlong(scape, tyreStack(colors::gold), fence.points, tyrePitch);
    for (std::size_t i = 0; i + 1 < fence.points.size(); ++i) {
        const Vec2 span = fence.points[i + 1] - fence.points[i];
        // A hedge is one piece from point to point. Barriers are cut into equal pieces of at most
        // 4 m: a span of 10 m gets 3 of 3.33 m, which fencePiece shortens a little to leave
        // joints.
        const int pieces = fence.kind == Fence::Hedge ? 1 : 1 + static_cast<int>(glm::length(span) / 4);
        const Prop piece = fencePiece(fence.kind, glm::length(span) / pieces);
        for (int n = 0; n < pieces; ++n)
            scape.put(piece, fence.points[i] + span * ((n + 0.5f) / pieces), headingOf(span) + 90, 0);
    }
}

void layFeature(Townscape& scape, const Feature& feature) {
    const Vec2 centre = feature.plot.centre();
    switch (feature.kind) {
        case Feature::Kind::Garden: return layGarden(scape, feature.plot);
        case Feature::Kind::Fountain: return layFountain(scape, feature.plot);
        case Feature::Kind::Monument: return scape.put(monument(), centre, 0, 0);
        case Feature::Kind::House:
            // The house is picked with the townscape's own random numbers, so the order of
            // features and stalls affects what later ones draw.
            return scape.put(oldHouse(scape.random.below(1000), feature.plot.size()), centre, 0, 0);
        case Feature::Kind::FuelStation: return scape.put(fuelStation(), centre, 180, 0);
    }
}

void layStall(Townscape& scape, const Stall& stall) {
    // Corners are taken round the origin, turned, and only then moved to the stall, so that it
    // turns about its own centre. The remainder by 4 joins the last corner to the first.
    const std::vector<Corner> corners = Plot::around(Vec2(0), stall.size).corners();
    for (int i = 0; i < 4; ++i)
        scape.paint.line(stall.centre + turned(corners[i].point, stall.heading),
                         stall.centre + turned(corners[(i + 1) % 4].point, stall.heading), 0.12f);
    // A degree or so of error keeps a row of parked cars from looking ruled.
    if (stall.taken) scape.parkCar(stall.centre, stall.heading + scape.random.between(-1.2f, 1.2f));
}

}  // namespace qv::parking
