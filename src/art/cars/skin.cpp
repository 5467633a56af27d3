/*
 * Cuts convex facets along the planes of a stencil and turns the pieces into meshes. `within()`
 * and `cutOut()` share one test and one clipper, so a piece and the hole it leaves have the same
 * edge. New points get their normals by interpolation, which keeps the shading of the whole
 * surface. `border()` then finds the cut edges by their zero height over a plane, which works
 * because `heightOver()` snaps small distances to exactly zero.
 */
#include "art/cars/skin.h"

#include <cstring>

namespace qv {
namespace {

// Heights below 0.02 mm count as zero. Points made by a cut are a rounding error away from the
// plane, and `liesOn()` and `touches()` compare with exactly zero.
constexpr float onPlane = 2e-5f;  ///< Metres.
// A cosine: facets up to about 110 degrees away from the viewer are kept, so a surface that curves
// just past edge-on is not lost.
constexpr float turnedAway = -0.35f;

float heightOver(Vec4 plane, const SkinPoint& point, const Stencil& stencil) {
    const float height = glm::dot(plane, Vec4(stencil.onBlank ? point.blank : point.position, 1));
    return std::abs(height) < onPlane ? 0 : height;
}

/// The part of the facet on the plane's positive side; empty if it has no area.
Facet clipped(const Facet& facet, Vec4 plane, const Stencil& stencil) {
    Facet kept;
    bool any = false;
    for (std::size_t i = 0; i < facet.size(); ++i) {
        const SkinPoint &a = facet[i], &b = facet[(i + 1) % facet.size()];
        const float overA = heightOver(plane, a, stencil), overB = heightOver(plane, b, stencil);
        // A facet that merely touches the plane has no point above it, and would otherwise leave a
        // sliver of one or two points.
        any = any || overA > 0;
        if (overA >= 0) kept.push_back(a);
        // No crossing to add when both ends are on one side, or when one is on the plane, as that
        // point is kept itself.
        if (overA * overB >= 0) continue;
        // With heights 3 and -1, t is 3/4: the crossing is three quarters of the way from a to b.
        const float t = overA / (overA - overB);
        kept.push_back({glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t)),
                        glm::mix(a.blank, b.blank, t), glm::mix(a.outward, b.outward, t)});
    }
    return any ? kept : Facet{};
}

Facet inside(const Facet& facet, const Stencil& stencil) {
    // A quick way out before any clipping: one plane with the whole facet behind or on it is
    // enough.
    const auto shutsOut = [&](Vec4 plane) {
        return std::ranges::all_of(facet,
                                   [&](const SkinPoint& point) { return heightOver(plane, point, stencil) <= 0; });
    };
    if (std::ranges::any_of(stencil.planes, shutsOut)) return {};
    // The side planes run on without end along the line of sight, so the far side of the body can
    // lie in the stencil too. The sum of the normals tells it apart.
    Vec3 facing{0};
    for (const SkinPoint& point : facet) facing += point.normal;
    if (glm::dot(glm::normalize(facing), towardViewer(stencil.view)) < turnedAway) return {};

    Facet piece = facet;
    for (Vec4 plane : stencil.planes) piece = clipped(piece, plane, stencil);
    return piece;
}

bool liesOn(Vec4 plane, const SkinPoint& a, const SkinPoint& b, const Stencil& stencil) {
    return heightOver(plane, a, stencil) == 0 && heightOver(plane, b, stencil) == 0;
}

bool touches(Vec4 plane, const Facet& piece, const Stencil& stencil) {
    return std::ranges::any_of(piece, [&](const SkinPoint& point) { return heightOver(plane, point, stencil) == 0; });
}

Skin changed(Skin skin, const auto& change) {
    for (Facet& facet : skin.facets) std::ranges::for_each(facet, change);
    return skin;
}

std::uint64_t weldKey(const Vertex& vertex) {
    std::uint32_t color = 0;
    std::memcpy(&color, &vertex.color, sizeof color);
    std::uint64_t key = color;
    // Positions agree on a grid of 0.2 mm and normals in steps of 1/24, while the colour must
    // match exactly. Texture coordinates are ignored.
    for (Vec3 rounded : {glm::round(vertex.position * 5000.f), glm::round(vertex.normal * 24.f)})
        for (int i = 0; i < 3; ++i) key = (key ^ key >> 29) * 0x9e3779b97f4a7c15 + static_cast<int>(rounded[i]);
    return key;
}

}  // namespace

Skin Skin::within(const Stencil& stencil) const {
    Skin piece;
    for (const Facet& facet : facets)
        if (Facet part = inside(facet, stencil); !part.empty()) piece.facets.push_back(std::move(part));
    return piece;
}

Skin Skin::cutOut(const Stencil& stencil) {
    Skin piece;
    // The old list is taken out first, because the leftovers go back into `facets` during the
    // loop.
    for (Facet& facet : std::exchange(facets, {})) {
        Facet part = inside(facet, stencil);
        if (part.empty()) {
            facets.push_back(std::move(facet));
            continue;
        }
        for (Vec4 plane : stencil.planes) {
            // Planes that do not bound the part are skipped, as they would split the rest for
            // nothing. Each of the others slices off a convex leftover, and the next one cuts what
            // remains: a box in the middle of a facet leaves four pieces round the hole.
            if (!touches(plane, part, stencil)) continue;
            if (Facet beyond = clipped(facet, -plane, stencil); !beyond.empty()) facets.push_back(std::move(beyond));
            facet = clipped(facet, plane, stencil);
        }
        piece.facets.push_back(std::move(part));
    }
    return piece;
}

std::vector<SkinEdge> Skin::border(const Stencil& stencil) const {
    std::vector<SkinEdge> edges;
    for (const Facet& facet : facets)
        for (std::size_t i = 0; i < facet.size(); ++i) {
            const SkinPoint &a = facet[i], &b = facet[(i + 1) % facet.size()];
            // Both ends must be on the same plane. Ask before the piece is lifted or moved, unless
            // the stencil measures on the blank, which those leave alone.
            if (std::ranges::any_of(stencil.planes, [&](Vec4 plane) { return liesOn(plane, a, b, stencil); }))
                edges.emplace_back(a, b);
        }
    return edges;
}

std::optional<SkinPoint> Skin::pointAt(CarView view, Vec2 seen) const {
    std::optional<SkinPoint> nearest;
    // Cuts out a square of 2 mm and takes a corner of each facet in it, so the answer can be off
    // by about that much. Of several layers the one nearest to the viewer wins.
    for (const Facet& facet : within({view, boxOutline(seen, seen + 0.002f)}).facets)
        if (!nearest || glm::dot(facet[0].position - nearest->position, towardViewer(view)) > 0) nearest = facet[0];
    return nearest;
}

Skin Skin::lifted(float metres) const {
    // Along `outward`, not the normal: the two sides of a crease then move together and no gap
    // opens between them.
    return changed(*this, [&](SkinPoint& point) { point.position += point.outward * metres; });
}

Skin Skin::moved(Vec3 offset) const {
    return changed(*this, [&](SkinPoint& point) { point.position += offset; });
}

Skin Skin::insideOut() const {
    Skin skin = changed(*this, [](SkinPoint& point) { point.normal = -point.normal; });
    // The order of the corners has to turn with the normals, or the facets would still face the
    // old way.
    std::ranges::for_each(skin.facets, std::ranges::reverse);
    return skin;
}

void Skin::add(const Skin& other) {
    facets.insert(facets.end(), other.facets.begin(), other.facets.end());
}

void Skin::drawInto(MeshBuilder& mesh, Color color) const {
    Geometry& geometry = mesh.geometry();
    for (const Facet& facet : facets) {
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        for (const SkinPoint& point : facet)
            geometry.vertices.push_back({point.position, point.normal, Vec2(0), toPixel(color)});
        // A fan round the first corner, which is right for convex facets only. Four corners give
        // the triangles 0 1 2 and 0 2 3.
        for (std::uint32_t i = 2; i < facet.size(); ++i)
            geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
    }
}

MeshPtr wholeMesh(MeshBuilder rightHalf) {
    // Mirrored before welding, so that the halves can share their vertices along the middle.
    return weldedMesh(rightHalf.mirrorX().geometry());
}

MeshPtr weldedMesh(const Geometry& geometry) {
    Geometry welded;
    std::unordered_map<std::uint64_t, std::uint32_t> known(geometry.vertices.size());
    std::vector<std::uint32_t> renumbered;
    for (const Vertex& vertex : geometry.vertices) {
        const auto [place, isNew] = known.try_emplace(weldKey(vertex), welded.vertices.size());
        if (isNew) welded.vertices.push_back(vertex);
        renumbered.push_back(place->second);
    }
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const std::uint32_t a = renumbered[geometry.indices[i]], b = renumbered[geometry.indices[i + 1]],
                            c = renumbered[geometry.indices[i + 2]];
        // Welding can join two corners of a tiny triangle, which then has no area and is dropped.
        if (a != b && b != c && c != a) welded.indices.insert(welded.indices.end(), {a, b, c});
    }
    return welded.indices.empty() ? nullptr : std::make_shared<Mesh>(std::move(welded));
}

}  // namespace qv
