/*
 * Cuts the wheel openings out of the body's skin and builds what shows through them. For each
 * axle, cutArches removes a side-view outline from the body, and the edges left by that cut become
 * the start of both the well and the lip. The floor comes last, because it is built from the
 * bottom rim that remains after both cuts. The work covers the half of the car with positive x;
 * the caller mirrors it.
 */
#include "art/cars/arches.h"

namespace qv {
namespace {

/// X of the wall behind the wheels.
float wellBack(const CarShape& shape) {
    // Half of track less width is the tyre's inner face, and the wall stands 0.1 m further in: a
    // track of 1.6 and a width of 0.2 give 0.7, then 0.6.
    return (shape.size.track - shape.size.wheelWidth) / 2 - 0.1f;
}

// Carries the opening's edges inward to one plane, then closes that plane with a rectangle around
// them.
void drawWell(const CarShape& shape, const std::vector<SkinEdge>& edges, float axleZ, Panels& panels) {
    const Vec3 hub(wellBack(shape), shape.size.wheelRadius, axleZ);
    // The well's roof slopes down inward, to stay under a low bonnet.
    const auto inward = [&](const SkinPoint& point) {
        // A point 0.4 above the hub comes down to 0.28 above it. Below the hub the mix would raise
        // the point, so the minimum keeps its own height.
        return Vec3(hub.x, std::min(point.position.y, glm::mix(hub.y, point.position.y, 0.7f)), point.position.z);
    };
    panels.drawWalls(edges, inward, Finish::Grille);
    Bounds wall;
    for (const auto& [a, b] : edges) wall.include(inward(a)), wall.include(inward(b));
    // A cut that met no skin has no edges, and so no wall to close.
    if (wall.isEmpty()) return;
    panels.in(Finish::Grille)
        .quad(wall.min, {hub.x, wall.max.y, wall.min.z}, wall.max, {hub.x, wall.min.y, wall.max.z});
}

/// A band that swells from the body toward the opening's edge, and turns in there.
void drawLip(const CarShape& shape, const Skin& body, const std::vector<SkinEdge>& edges, float axleZ, Panels& panels) {
    const ArchShape& arch = shape.arch;
    // Points away from the hub in the side view. Below the hub's height the upward part is held at
    // zero, so the lip's lower ends spread straight forward and back.
    const auto outward = [&](Vec3 point) {
        return glm::normalize(Vec3(0, std::max(point.y - shape.size.wheelRadius, 0.f), point.z - axleZ));
    };
    // One cross-section of the lip, in four points: the opening's edge, the same edge flared
    // outward, the end of a flat band 35% of the lip wide, and the foot on the body.
    const auto section = [&](const SkinPoint& point) {
        const Vec3 out = outward(point.position), swell = axis::right * arch.flare;
        Vec3 foot = point.position + out * arch.lip;
        const std::optional<SkinPoint> onBody = body.pointAt(CarView::Side, asSeen(CarView::Side, foot));
        // Near a corner the foot may miss the body or find skin far behind it. A hit more than 0.1
        // m inside the foot is refused, and the foot is then tucked in beside the edge.
        const bool lands = onBody && onBody->position.x > foot.x - 0.1f;
        foot = lands ? onBody->position - onBody->normal * 0.002f : point.position + out * 0.02f - axis::right * 0.06f;
        const Vec3 flat = glm::normalize(axis::right + out * 0.15f), slope = glm::normalize(point.normal + out * 0.7f);
        return std::array<SkinPoint, 4>{{{point.position, -out},
                                         {point.position + swell, flat},
                                         {point.position + swell + out * (arch.lip * 0.35f), flat},
                                         {foot, slope}}};
    };
    Skin lip;
    for (const auto& [from, to] : edges) {
        const auto a = section(from), b = section(to);
        // Coarser levels keep one strip, from the flared edge straight to the foot.
        if (panels.fineness != Fineness::CloseUp) {
            lip.facets.push_back({a[1], a[3], b[3], b[1]});
            continue;
        }
        for (int i = 0; i < 3; ++i) lip.facets.push_back({a[i], a[i + 1], b[i + 1], b[i]});
    }
    panels.draw(lip, arch.black ? Finish::Black : Finish::Paint);
}

// Edges with both ends at height 0 on the blank form the body's bottom rim. Walls run from there
// to the middle of the car, which closes the underside.
void drawFloor(const CarShape& shape, const Skin& body, Panels& panels) {
    std::vector<SkinEdge> edges;
    for (const Facet& facet : body.facets)
        for (std::size_t i = 0; i < facet.size(); ++i)
            if (const SkinPoint& a = facet[i], &b = facet[(i + 1) % facet.size()]; a.blank.y == 0 && b.blank.y == 0)
                edges.emplace_back(b, a);
    panels.drawWalls(
        edges, [](const SkinPoint& point) { return point.position * Vec3(0, 1, 1); }, Finish::Grille);
    // The arch cuts took the rim away at the axles, so a flat piece fills each gap, from the
    // middle to the well's back and 0.05 m past the opening at both ends.
    for (float z : {shape.size.wheelbase / 2, shape.size.wheelbase / -2}) {
        const float y = shape.body.bottom(z), x = wellBack(shape), half = shape.archRadius() + 0.05f;
        panels.in(Finish::Grille).quad({0, y, z + half}, {0, y, z - half}, {x, y, z - half}, {x, y, z + half});
    }
}

/// Seen from the side.
Outline archOutline(const CarShape& shape, float axleZ, Fineness fineness) {
    const float radius = shape.archRadius(), hub = shape.size.wheelRadius;
    if (shape.arch.square) {
        // The square arch is a trapezoid, wider at the foot than at the head: a radius of 0.4
        // gives half-widths of 0.448 and 0.24.
        const float foot = radius * 1.12f, head = radius * 0.6f;
        return rounded({{axleZ + foot, -1},
                        {axleZ + foot, hub + radius * 0.3f},
                        {axleZ + head, hub + radius},
                        {axleZ - head, hub + radius},
                        {axleZ - foot, hub + radius * 0.3f},
                        {axleZ - foot, -1}},
                       0.08f, byFineness(fineness, 2, 0, 0, 0));
    }
    // Points are (z, height). Starting at -1, well below the body, makes the cut run out through
    // its lower edge.
    Outline outline{{axleZ - radius, -1}, {axleZ + radius, -1}};
    // Far would give 0 pieces and a division by it; cutArches returns before that. With 8 pieces,
    // i = 4 is the top of the arch, straight above the hub.
    const int pieces = byFineness(fineness, 16, 8, 5, 0);
    for (int i = 0; i <= pieces; ++i)
        outline.emplace_back(axleZ + radius * std::cos(pi * i / pieces), hub + radius * std::sin(pi * i / pieces));
    return outline;
}

}  // namespace

void cutArches(const CarShape& shape, Skin& body, Panels& panels) {
    const Fineness fineness = panels.fineness;
    if (fineness == Fineness::Far) return;
    for (float axleZ : {shape.size.wheelbase / 2, shape.size.wheelbase / -2}) {
        const Stencil opening(CarView::Side, archOutline(shape, axleZ, fineness), wellBack(shape) + 0.12f);

        // cutOut takes the piece from the body and returns it, so the body is changed here while
        // the piece serves just for its border.
        const std::vector<SkinEdge> edges = body.cutOut(opening).border(opening);
        drawWell(shape, edges, axleZ, panels);
        if (fineness == Fineness::CloseUp || (fineness == Fineness::Near && shape.arch.black))
            drawLip(shape, body, edges, axleZ, panels);
    }
    if (fineness <= Fineness::Near) drawFloor(shape, body, panels);
}

}  // namespace qv
