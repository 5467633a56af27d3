// The open square: rings to drift round, and the pits and ramps of local-network play.
#include "art/city/city_parts.h"
#include "art/town/street_props.h"

namespace qv::city {
namespace {

constexpr int networkStarts = 8;
constexpr float pitWidth = 5, pitLength = 7;  // Metres.

void addDriftRing(Townscape& scape, Vec2 centre, Color color) {
    scape.paint.curve(arc(centre, 4.5f, 0, 360, 24), 4, shade(color, 0.8f));
    // Each piece covers 9.6 of its 10 degrees, which leaves a thin gap before the next. The skid
    // marks below fall between the two radii.
    for (int piece = 0; piece < 36; ++piece)
        for (float radius : {7.2f, 16.4f})
            scape.paint.curve(arc(centre, radius, 10 * piece, 10 * piece + 9.6f, 1), 1.2f,
                              piece % 2 ? color : paint::white);
    for (float skid : {10.5f, 11.9f, 12.8f, 14.2f}) {
        const float start = scape.random.between(0, 360);
        scape.paint.curve(arc(centre, skid, start, start + 220, 22), 0.26f, rgb(0x45464a));
    }
    for (Vec2 spot : ring(centre, 1, 4)) scape.put(tyreStack(color), spot, 0, 0);
}

void addCornerIsland(Townscape& scape, Vec2 centre, Vec2 inward, int poster) {
    scape.ground.island(rounded(Plot::around(centre, {13, 13}).corners(5)), Cover::Grass);
    scape.put(billboard(poster), centre, headingOf(inward));
    for (float side : {-4.6f, 4.6f}) scape.plant(Plant::Palm, centre - inward * 2.f + rightOf(inward) * side);
    scape.plant(Plant::Flowers, centre + inward * 2.5f);
}

/// A chequered border along a side that has the square on its right, and banners near its ends.
void edgeSide(Townscape& scape, Vec2 from, Vec2 to) {
    constexpr Color banners[] = {colors::red, colors::gold, colors::turquoise, colors::lapis};
    constexpr float tile = 1.2f;
    const Vec2 along = glm::normalize(to - from), inward = rightOf(along);
    // Whole tiles only; a remainder shorter than 1.2 m is left bare at the `to` end.
    const int tiles = static_cast<int>(glm::distance(from, to) / tile);
    for (int i = 0; i < tiles; ++i) {
        // Odd tiles move one tile inward, so a single pass paints both rows of the chequer.
        const Vec2 start = from + (along * static_cast<float>(i) + inward * static_cast<float>(i % 2)) * tile;
        scape.paint.line(start, start + along * tile, tile);
    }
    int banner = 0;
    // Each share takes the next colour, so this list must not grow longer than `banners`.
    for (float share : {0.06f, 0.2f, 0.8f, 0.94f})
        scape.put(bannerMast(banners[banner++]), glm::mix(from, to, share), headingOf(inward), 0);
}

void addRamp(SceneryBatch& batch, Vec2 foot, float heading) {
    constexpr float length = 9, height = 1.3f, half = 3;
    MeshBuilder ramp;
    const auto placed = ramp.at(lifted(foot), {0, heading, 0});
    // Corners in the ramp's own frame: the foot lies at z = 0 and the top edge 9 m on, 1.3 m up, a
    // slope of about 8 degrees. Multiplying by `left` mirrors a corner to the other side.
    const Vec3 low{half, 0, 0}, high{half, height, length}, under{half, 0, length}, left{-1, 1, 1};
    tiled(ramp, tiles::stripes).quad(low * left, high * left, high, low).quad(under, high, high * left, under * left);
    plain(ramp, colors::steel).triangle(low, high, under).triangle(under * left, high * left, low * left);
    batch.add(ramp.geometry(), material());
    // The same geometry goes in twice: above with a material, to be seen, and here as ground.
    batch.addGround(ramp.geometry());
}

void addNetworkBlocks(Works& works) {
    const Plot& plot = works.plan.square;
    SceneryBatch batch;
    RoadPaint pits;
    const Vec2 first{plot.centre().x - pitWidth * networkStarts / 2, plot.min.y + 9};
    // Runs once more than there are pits, because eight pits need nine lines. The test below keeps
    // the last line from adding a ninth start.
    for (int i = 0; i <= networkStarts; ++i) {
        const Vec2 line = first + Vec2(pitWidth * i, 0), pit = line + Vec2(pitWidth / 2, 0);
        pits.line(line - Vec2(0, pitLength / 2), line + Vec2(0, pitLength / 2), 0.2f, paint::yellow);
        if (i < networkStarts) works.city.networkStarts.push_back({lifted(pit)});
    }
    for (float side : {-1.f, 1.f}) {
        const float x = plot.centre().x + side * (pitWidth * networkStarts / 2 + 1);
        batch.bake(stripedBarrier(pitLength), {{x, 0, first.y}, 90});
        // The ramps stand on opposite sides of the middle and face opposite ways: the eastern one
        // climbs north, the western one south.
        addRamp(batch, plot.centre() + Vec2(side * (plot.size().x / 2 - 8), -side * 14), side > 0 ? 0 : 180);
    }
    batch.add(pits.geometry(), material());
    // These blocks have a batch and a node of their own, apart from the Townscape, so that they
    // can be shown or hidden as one.
    Node& blocks = works.parent.addChild("network blocks");
    blocks.hide();
    batch.finish(blocks);
    works.city.networkBlocks = blocks;
}

}  // namespace

void laySquare(Works& works) {
    const Plot& plot = works.plan.square;
    // The centres of the two rings are 35 m apart and each ring's paint reaches 17 m out, so about
    // 1 m stays free between them. Check this when moving or widening either.
    addDriftRing(works.scape, plot.centre() + Vec2(-14, 12), colors::red);
    addDriftRing(works.scape, plot.centre() + Vec2(14, -9), colors::turquoise);
    const std::vector<Corner> corners = plot.shrunk(6.5f).corners();
    for (int i = 0; i < 4; ++i) {
        addCornerIsland(works.scape, corners[i].point, toward(45 + 90 * i), i);
        // The corners run clockwise from the south-west, so the right of `along` is the inside.
        // The border starts 8 m along, past the island's 6.5 m, and 6 m back out toward the plot's
        // edge. Taking 16 m off the length leaves the same space at the other end.
        const Vec2 along = toward(90 * i), from = corners[i].point + along * 8.f - rightOf(along) * 6.f;
        const float length = glm::distance(corners[i].point, corners[(i + 1) % 4].point) - 16;
        edgeSide(works.scape, from, from + along * length);
    }
    addNetworkBlocks(works);
    const Vec2 reach{0, plot.size().y / 2};
    // The map knows only roads, so the whole square becomes one: a line from south to north, as
    // wide as the plot.
    works.city.roads.push_back(routeAlong({plot.centre() - reach, plot.centre() + reach}, plot.size().x / 2));
}

}  // namespace qv::city
