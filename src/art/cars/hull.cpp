#include "art/cars/hull.h"

namespace qv {
namespace {

using Bend = std::function<Vec3(Vec3 onRoundedBlank)>;
using Stops = std::vector<float>;

constexpr float ridgeTop = 0.4f, ridgeFoot = 0.52f;      ///< Shares of the half width.
constexpr float creaseAbove = 0.1f, creaseBelow = 0.2f;  ///< Shares of the body's height over which it fades.
constexpr float cabinFooting = 0.04f;  ///< Metres by which the cabin is sunk into the deck, so that no gap shows.

constexpr float noCrease = 0.9993f;  ///< Cosine between a normal and the mean of all at its point.

Vec3 roundedOff(const Blank& blank, Vec3 point) {
    const Vec3 core = glm::clamp(point, Vec3(-1, -1, blank.back + blank.rounding.z),
                                 Vec3(blank.halfWidth, blank.height, blank.front) - blank.rounding);
    const Vec3 outward = (point - core) / blank.rounding;
    return glm::length(outward) > 1 ? core + glm::normalize(outward) * blank.rounding : point;
}

/// Covers a blank with cells between the stops along its three axes, and bends them.
class Wrapper {
public:
    Wrapper(const Blank& blank, Fineness fineness, Bend bend) : blank_(blank), bend_(std::move(bend)) {
        // With no stops in the edges, their roundness would smear over whole panels.
        if (fineness == Fineness::Far) blank_.rounding = Vec3(1e-5f);
    }

    Skin wrap(const Stops& xs, const Stops& ys, const Stops& zs) && {
        face(zs, ys, [&](float z, float y) { return Vec3(blank_.halfWidth, y, z); });
        face(xs, zs, [&](float x, float z) { return Vec3(x, blank_.height, z); });
        face(xs, ys, [&](float x, float y) { return Vec3(x, y, blank_.back); });
        face(ys, xs, [&](float y, float x) { return Vec3(x, y, blank_.front); });
        joinNormals();
        return std::move(skin_);
    }

private:
    void face(const Stops& across, const Stops& upward, const auto& place) {
        for (std::size_t i = 1; i < across.size(); ++i)
            for (std::size_t j = 1; j < upward.size(); ++j)
                cell({place(across[i - 1], upward[j - 1]), place(across[i - 1], upward[j]), place(across[i], upward[j]),
                      place(across[i], upward[j - 1])});
    }

    /// Each corner's normal is measured inside its own cell, which keeps a crease along a stop crisp.
    void cell(const std::array<Vec3, 4>& corners) {
        Facet facet;
        for (int i = 0; i < 4; ++i) {
            const Vec3 corner = corners[i], position = bent(corner);
            const auto stepToward = [&](Vec3 other) {
                return bent(corner + glm::normalize(other - corner) * 0.002f) - position;
            };
            Vec3 normal = glm::cross(stepToward(corners[(i + 1) % 4]), stepToward(corners[(i + 3) % 4]));
            if (corner.x == 0) normal.x = 0;
            facet.push_back({position, glm::normalize(normal), corner});
        }
        if (isFlat(facet)) return skin_.facets.push_back(std::move(facet));
        skin_.facets.push_back({facet[0], facet[1], facet[2]});
        skin_.facets.push_back({facet[0], facet[2], facet[3]});
    }

    void joinNormals() {
        const auto key = [](const SkinPoint& point) { return std::array{point.blank.x, point.blank.y, point.blank.z}; };
        std::map<std::array<float, 3>, Vec3> sums;
        for (const SkinPoint& point : skin_.facets | std::views::join)
            sums.try_emplace(key(point), 0).first->second += point.normal;
        for (SkinPoint& point : skin_.facets | std::views::join) {
            point.outward = glm::normalize(sums[key(point)]);
            if (glm::dot(point.outward, point.normal) > noCrease) point.normal = point.outward;
        }
    }

    static bool isFlat(const Facet& quad) {
        const Vec3 normal = glm::cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
        return std::abs(glm::dot(glm::normalize(normal), quad[1].position - quad[0].position)) < 0.0012f;
    }

    Vec3 bent(Vec3 point) const { return bend_(roundedOff(blank_, point)); }

    Blank blank_;
    Bend bend_;
    Skin skin_;
};

/// Stops from `from` to `to`: at both ends, in the rounded edges, at the `fixed` places, and between all those no
/// farther apart than `step`.
Stops stops(float from, float to, Vec2 edgeRadii, Fineness fineness, float step, Stops fixed = {}) {
    const float first = from + edgeRadii.x, last = to - edgeRadii.y;
    std::erase_if(fixed, [&](float stop) { return stop < first + 0.015f || stop > last - 0.015f; });
    fixed.insert(fixed.end(), {from, to});
    if (fineness <= Fineness::Mid) fixed.insert(fixed.end(), {first, last});
    if (fineness == Fineness::CloseUp)
        fixed.insert(fixed.end(), {glm::mix(first, from, 0.42f), glm::mix(last, to, 0.42f)});
    std::ranges::sort(fixed);

    Stops all{from};
    for (float stop : fixed) {
        const float start = all.back();
        if (stop - start < 0.002f) continue;
        const int pieces = static_cast<int>(std::ceil((stop - start) / step));
        for (int i = 1; i < pieces; ++i) all.push_back(glm::mix(start, stop, static_cast<float>(i) / pieces));
        all.push_back(stop);
    }
    return all;
}

Blank bodyBlank(const CarShape& shape) {
    return {shape.body.plan.greatest(), 0.65f, shape.tail(), shape.nose(), shape.body.rounding};
}

/// `across` is 0 on the centre line and 1 at the flank.
float deckHeight(const BodyShape& body, float across, float z) {
    return body.top(z) - body.crown * across * across + body.wings(z) * glm::smoothstep(0.25f, 0.75f, across) +
           body.ridge(z) * clamp01((ridgeFoot - across) / (ridgeFoot - ridgeTop));
}

float creaseAt(const BodyShape& body, float up) {
    const float from = up - body.crease.x, fade = 1 - clamp01(from > 0 ? from / creaseAbove : -from / creaseBelow);
    return body.crease.y * (from > 0 ? fade : fade * fade);
}

Vec3 bodyPoint(const BodyShape& body, const Blank& blank, Vec3 point) {
    const float across = point.x / blank.halfWidth, up = point.y / blank.height;
    const float corner = across * across * (0.45f + 0.55f * across * across);
    const auto nearness = [](float distance) { return glm::pow(1 - clamp01(distance / 1.5f), 2.f); };
    const float z = point.z - nearness(blank.front - point.z) * (body.nose(up) + body.sweep.y * corner) +
                    nearness(point.z - blank.back) * (body.tail(up) + body.sweep.x * corner);
    const float halfWidth = body.plan(z) - body.section(up) + creaseAt(body, up);
    return {across * halfWidth, glm::mix(body.bottom(z), deckHeight(body, across, z), up), z};
}

Vec3 cabinPoint(const CarShape& shape, const Blank& blank, Vec3 point) {
    const CabinShape& cabin = shape.cabin;
    const float across = point.x / blank.halfWidth, up = point.y / blank.height;
    const float along = (point.z - blank.back) / (blank.front - blank.back), behind = 1 - along;
    const float bow = (cabin.bow.x * behind * behind - cabin.bow.y * along * along) * across * across;
    const float footZ = point.z + bow, roofZ = glm::mix(cabin.roof.first(), cabin.roof.last(), along);

    const float flank = shape.body.plan(footZ) - shape.body.section(1);
    const float footWidth = flank - cabin.ledge - cabin.taper * behind * behind;
    const float foot = deckHeight(shape.body, across * footWidth / flank, footZ) - cabinFooting;
    const float roof = cabin.roof(roofZ) - 0.045f * across * across;
    const float slant = up * (0.86f + 0.14f * up);
    const float roofWidth = blank.halfWidth - cabin.lean - (cabin.taper * behind * behind) * 0.7f;
    return {across * glm::mix(footWidth, roofWidth, up * (0.7f + 0.3f * up)), glm::mix(foot, roof, up),
            glm::mix(footZ, roofZ + bow * 0.5f, slant)};
}

}  // namespace

Skin bodyHull(const CarShape& shape, Fineness fineness) {
    const Blank blank = bodyBlank(shape);
    const BodyShape& body = shape.body;
    Stops xs, ys, zs;
    if (fineness == Fineness::CloseUp) {
        xs = {ridgeTop * blank.halfWidth, ridgeFoot * blank.halfWidth};
        ys = {(body.crease.x + creaseAbove) * blank.height, (body.crease.x - creaseBelow) * blank.height};
    }
    if (fineness <= Fineness::Near) ys.push_back(body.crease.x * blank.height);
    if (fineness >= Fineness::Mid) zs = {-shape.size.wheelbase / 2, shape.size.wheelbase / 2};
    // The farthest level has no arches, so its wheels must stand proud of it.
    const Vec3 slim(fineness == Fineness::Far ? 0.95f : 1, 1, 1);
    const Vec3 radii = blank.rounding;
    return Wrapper(blank, fineness, [&](Vec3 point) { return bodyPoint(body, blank, point) * slim; })
        .wrap(
            stops(0, blank.halfWidth, {0, radii.x}, fineness, byFineness(fineness, 0.15f, 0.34f, 0.6f, 2.f), xs),
            stops(0, blank.height, {0, radii.y}, fineness, byFineness(fineness, 0.11f, 0.26f, 0.4f, 0.4f), ys),
            stops(blank.back, blank.front, Vec2(radii.z), fineness, byFineness(fineness, 0.19f, 0.45f, 1.5f, 4.f), zs));
}

Blank cabinBlank(const CarShape& shape) {
    const CabinShape& cabin = shape.cabin;
    const float middle = (cabin.base.x + cabin.base.y) / 2;
    return {shape.body.plan(middle) - shape.body.section(1) - cabin.ledge,
            cabin.roof.greatest() - shape.body.top(middle) + cabinFooting, cabin.base.x, cabin.base.y,
            Vec3(1, 0.7f, 1.6f) * cabin.rounding};
}

Vec3 cabinPoint(const CarShape& shape, Vec3 onBlank) {
    const Blank blank = cabinBlank(shape);
    return cabinPoint(shape, blank, roundedOff(blank, onBlank));
}

Skin cabinHull(const CarShape& shape, Fineness fineness) {
    const Blank blank = cabinBlank(shape);
    const Vec3 radii = blank.rounding;
    return Wrapper(blank, fineness, [&](Vec3 point) { return cabinPoint(shape, blank, point); })
        .wrap(stops(0, blank.halfWidth, {0, radii.x}, fineness, byFineness(fineness, 0.2f, 0.4f, 2.f, 2.f)),
              stops(0, blank.height, {0, radii.y}, fineness, byFineness(fineness, 0.17f, 1.f, 1.f, 1.f)),
              stops(blank.back, blank.front, Vec2(radii.z), fineness, byFineness(fineness, 0.36f, 0.8f, 1.7f, 2.f)));
}

}  // namespace qv
