#include "art/circuits/site.h"

#include <algorithm>

#include "art/town/draft.h"

namespace qv {
namespace {

constexpr float wildFootprint = 0.5f;  ///< Share of a wild prop's width that it keeps clear: crowns may overhang.
constexpr float tallestPlinth = 3.5f;  ///< Metres, under a house; a larger building may have more.

}  // namespace

Site::Plot::Plot(const Bounds& bounds, const Stand& stand) {
    const Quat turn = fromEuler({0, stand.heading, 0});
    const Vec3 half = bounds.size() * stand.scale / 2.f;
    centre = onMap(stand.position + turn * (bounds.centre() * stand.scale));
    across = onMap(turn * axis::right) * half.x;
    ahead = onMap(turn * axis::forward) * half.z;
}

std::array<Vec2, 9> Site::Plot::samples() const {
    std::array<Vec2, 9> points;
    for (int i = 0; i < 9; ++i) points[i] = centre + across * float(i % 3 - 1) + ahead * float(i / 3 - 1);
    return points;
}

bool Site::Plot::overlaps(const Plot& other) const {
    const std::array edges{across, ahead, other.across, other.ahead};
    return std::ranges::none_of(edges, [&](Vec2 direction) {
        float reach = 0;
        for (Vec2 edge : edges) reach += std::abs(glm::dot(edge, direction));
        return std::abs(glm::dot(other.centre - centre, direction)) > reach;
    });
}

std::optional<Vec2> Site::groundUnder(const Plot& plot) const {
    Vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (Vec2 point : plot.samples()) {
        const std::optional<float> height = terrain_.heightAt(point);
        if (!height || !terrain_.isDry(point)) return {};
        range = {std::min(range.x, *height), std::max(range.y, *height)};
    }
    return range;
}

bool Site::place(const Prop& prop, PropKind::Footing footing, Stand stand) {
    using enum PropKind::Footing;
    Bounds bounds = prop.bounds();
    if (footing == Wild) bounds = {bounds.min * wildFootprint, bounds.max * wildFootprint};
    const Plot plot(bounds, stand);
    if (footing != Roadside) {
        const std::optional<Vec2> ground = groundUnder(plot);
        if (!ground || std::ranges::any_of(taken_, [&](const Plot& other) { return plot.overlaps(other); }))
            return false;
        const float fall = ground->y - ground->x;
        if (footing == Founded && fall > std::max(tallestPlinth, glm::length(plot.across) / 3)) return false;
        stand.position.y = footing == Founded ? ground->y + 0.05f : ground->x;
        if (footing == Founded) addPlinth(bounds, stand, fall + 1);
    }
    taken_.push_back(plot);

    // No car gets past the barriers, so nothing here needs to be solid.
    const Prop unsolid{prop.near, prop.far};
    footing == Wild ? batchForWild(prop.bounds().max.y * stand.scale.y).repeat(unsolid, stand)
                    : built_.bake(unsolid, stand);
    return true;
}

SceneryBatch& Site::batchForWild(float height) {
    return height < 3 ? undergrowth_ : height < 22 ? trees_ : crags_;
}

void Site::addPlinth(const Bounds& bounds, const Stand& stand, float depth) {
    const Color color = plan_.setting == Setting::Desert ? town::colors::adobe : rgb(0xb4aa9a);
    const Vec3 middle = bounds.centre() * stand.scale, size = bounds.size() * stand.scale;
    town::Draft plinth;
    town::block(town::plain(plinth.body, color), {middle.x, -depth, middle.z}, {size.x, depth, size.z});
    built_.bake(plinth.finish(), {stand.position, stand.heading});
}

void Site::finish(Node& parent) {
    for (SceneryBatch* batch : {&built_, &undergrowth_, &trees_, &crags_}) batch->finish(parent);
}

}  // namespace qv
