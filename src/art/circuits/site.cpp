/*
 * Decides whether a prop may stand where it is wanted, and how high, then hands it to one of five
 * batches. Each accepted prop leaves its rectangle in a shared list that later ones are tested
 * against, so the first to come wins, and strips to be kept free must be recorded beforehand.
 * Wild, planted and founded props all probe the terrain under them and differ in the slope they
 * bear and how they meet it. The batches meet the scene only in the last call, which hands them
 * the parent node.
 */
#include "art/circuits/site.h"

#include <algorithm>

#include "art/town/draft.h"

namespace qv {
namespace {

constexpr float wildFootprint = 0.5f;   ///< Share of a wild prop's width that it keeps clear: crowns may overhang.
constexpr float steepestGrowth = 0.5f;  ///< Metres of rise for each metre, on which anything wild still stands.
constexpr float unseenPlinth = 0.8f;    ///< Metres. A lower one is not missed from afar.
constexpr float tallestPlinth = 3.5f;   ///< Metres, under a house; a larger building may have more.
constexpr float headroom = 4.5f;        ///< Metres. Only above it may a wild prop reach over the barrier.

// Metres. The larger a prop is, the farther it and its details are seen.
constexpr float undergrowthHeight = 4.5f, treeHeight = 24, fixtureSize = 11;

/// Metres from its middle that a prop reaches below the headroom, whichever way it is turned.
float lowReach(const Prop& prop, Vec3 scale) {
    // Taken from the vertices and not from the bounds, so that a tree counts by its trunk and low
    // boughs, and a crown above the headroom does not push it away from the barrier.
    float reach = 0;
    for (const ModelPart& part : prop.near)
        for (const Vertex& vertex : part.mesh->geometry().vertices)
            if (vertex.position.y * scale.y < headroom)
                reach = std::max(reach, glm::length(onMap(vertex.position * scale)));
    return reach;
}

}  // namespace

Site::Plot Site::Plot::under(const Bounds& bounds, const Stand& stand) {
    const Quat turn = fromEuler({0, stand.heading, 0});
    const Vec3 half = bounds.size() * stand.scale / 2.f;
    // The middle of the bounds need not be the prop's origin, so it is scaled and turned with the
    // prop before it is added.
    return {onMap(stand.position + turn * (bounds.centre() * stand.scale)), onMap(turn * axis::right) * half.x,
            onMap(turn * axis::forward) * half.z};
}

std::array<Vec2, 9> Site::Plot::samples() const {
    std::array<Vec2, 9> points;
    for (int i = 0; i < 9; ++i) {
        // Corners, middles of the edges and the centre: point 5, for example, has side 1 and row
        // 0, the middle of one edge.
        const int side = i % 3 - 1, row = i / 3 - 1;
        points[i] = centre + across * float(side) + ahead * float(row);
    }
    return points;
}

// Two rectangles are apart when, along one of their edges' directions, the centres lie farther
// from each other than the half sizes add up to. Directions need no normalising, as both sides of
// the comparison grow alike. For half widths of 3 and 2 with centres 6 apart, direction (3, 0)
// gives 18 against 15: no overlap. Plots that exactly touch do overlap.
bool Site::Plot::overlaps(const Plot& other) const {
    const std::array edges{across, ahead, other.across, other.ahead};
    return std::ranges::none_of(edges, [&](Vec2 direction) {
        float reach = 0;
        for (Vec2 edge : edges) reach += std::abs(glm::dot(edge, direction));
        return std::abs(glm::dot(other.centre - centre, direction)) > reach;
    });
}

std::optional<Site::Ground> Site::groundUnder(const Plot& plot) const {
    Ground ground{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (Vec2 point : plot.samples()) {
        const std::optional<float> height = terrain_.heightAt(point);
        if (!height || !terrain_.isDry(point)) return {};
        ground = {std::min(ground.lowest, *height), std::max(ground.highest, *height)};
    }
    return ground;
}

bool Site::hasRoom(const Plot& plot) const {
    return std::ranges::none_of(taken_, [&](const Plot& other) { return plot.overlaps(other); });
}

// No car gets past the barriers, so colliders are left out.
bool Site::place(const Prop& prop, PropKind::Footing footing, const Stand& stand) {
    const Prop unsolid{prop.near, prop.far};
    switch (footing) {
        case PropKind::Footing::Wild: return grow(unsolid, stand);
        case PropKind::Footing::Planted: return plant(unsolid, stand);
        case PropKind::Footing::Founded: return found(unsolid, stand);
        case PropKind::Footing::Roadside: break;
    }
    // A roadside prop keeps the height it came with and is not tested, but its plot is recorded so
    // that later props keep off it.
    taken_.push_back(Plot::under(prop.bounds(), stand));
    built_.bake(unsolid, stand);
    return true;
}

bool Site::grow(const Prop& prop, Stand stand) {
    const Bounds bounds = prop.bounds();
    const Plot plot = Plot::under({bounds.min * wildFootprint, bounds.max * wildFootprint}, stand);
    const std::optional<Ground> ground = groundUnder(plot);
    // `across + ahead` is half a diagonal. A plot that measures 6 m from corner to corner may
    // therefore fall 3 m.
    if (!ground || ground->fall() > steepestGrowth * 2 * glm::length(plot.across + plot.ahead)) return false;
    const float toBarrier = plan_.line.nearest(onMap(stand.position)).gap - plan_.road.margin();
    if (toBarrier < lowReach(prop, stand.scale) || !hasRoom(plot)) return false;

    // At the lowest sample the prop sinks a little into the slope, where a higher one would leave
    // its downhill side in the air.
    stand.position.y = ground->lowest;
    taken_.push_back(plot);
    const float height = bounds.max.y * stand.scale.y;
    (height < undergrowthHeight ? undergrowth_ : height < treeHeight ? trees_ : crags_).repeat(prop, stand);
    return true;
}

bool Site::plant(const Prop& prop, Stand stand) {
    const Plot plot = Plot::under(prop.bounds(), stand);
    const std::optional<Ground> ground = groundUnder(plot);
    if (!ground || !hasRoom(plot)) return false;

    stand.position.y = ground->lowest;
    taken_.push_back(plot);
    (glm::length(prop.bounds().size() * stand.scale) < fixtureSize ? fixtures_ : built_).bake(prop, stand);
    return true;
}

bool Site::found(const Prop& prop, Stand stand) {
    const Plot plot = Plot::under(prop.bounds(), stand);
    const std::optional<Ground> ground = groundUnder(plot);
    // `across` is half the width, so a building may span a fall of a sixth of its width: 5 m for
    // one 30 m wide. Below 21 m the fixed limit is the larger.
    if (!ground || ground->fall() > std::max(tallestPlinth, glm::length(plot.across) / 3) || !hasRoom(plot))
        return false;

    stand.position.y = ground->highest + 0.05f;
    taken_.push_back(plot);
    // The plinth hangs from the floor, which is 0.05 m above the highest sample, and so ends 0.25
    // m below the lowest one.
    addPlinth(prop.bounds(), stand, ground->fall() + 0.3f);
    built_.bake(prop, stand);
    return true;
}

// The two ends must differ, since the direction between them is normalised.
void Site::keepClear(Vec2 from, Vec2 to, float width) {
    const Vec2 ahead = (to - from) / 2.f;
    taken_.push_back({from + ahead, glm::normalize(Vec2(ahead.y, -ahead.x)) * (width / 2), ahead});
}

void Site::addPlinth(const Bounds& bounds, const Stand& stand, float depth) {
    const Color color = plan_.setting == Setting::Desert ? town::colors::adobe : rgb(0xb4aa9a);
    // The scale is worked into the size here, so the stand that the plinth is baked with carries
    // only position and heading.
    const Vec3 middle = bounds.centre() * stand.scale, size = bounds.size() * stand.scale;
    town::Draft plinth;
    town::block(town::plain(plinth.body, color), {middle.x, -depth, middle.z}, {size.x, depth, size.z});
    Prop prop = plinth.finish();
    if (depth < unseenPlinth) prop.far.clear();
    built_.bake(prop, {stand.position, stand.heading});
}

void Site::finish(Node& parent) {
    for (SceneryBatch* batch : {&built_, &fixtures_, &undergrowth_, &trees_, &crags_}) batch->finish(parent);
}

}  // namespace qv
