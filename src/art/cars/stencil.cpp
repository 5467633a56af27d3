/*
 * Makes flat outlines and turns them into the planes that cut a skin. An outline is drawn in the
 * two coordinates that a view shows, and `Stencil` pushes each of its edges through space along
 * the line of sight. Outlines may run either way round, because `signedArea()` tells which side is
 * inward. Neighbouring corners must differ, as an edge without length has no direction to
 * normalize.
 */
#include "art/cars/stencil.h"

namespace qv {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 leftOf(Vec2 direction) {
    return glm::normalize(Vec2(-direction.y, direction.x));
}

/// Calls `visit(before, corner, after)` for each corner.
void eachCorner(const Outline& outline, const auto& visit) {
    const std::size_t count = outline.size();
    // Adding `count` before taking one away keeps the unsigned index from wrapping at the first
    // corner.
    for (std::size_t i = 0; i < count; ++i)
        visit(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
}

Vec3 inSpace(CarView view, Vec2 seen) {
    if (view == CarView::Side) return {0, seen.y, seen.x};
    return view == CarView::Top ? Vec3(seen.x, 0, seen.y) : Vec3(seen, 0);
}

}  // namespace

Outline boxOutline(Vec2 corner, Vec2 opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Outline discOutline(Vec2 centre, float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts flat sides, not corners, on the axes when the number of sides divides
        // by four: four sides give corners at 45, 135, 225 and 315 degrees.
        const float angle = 2 * pi * (i + 0.5f) / sides;
        outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return outline;
}

Outline strokeOutline(Vec2 from, Vec2 to, float width) {
    // Each end runs on by a quarter of the width, so a stroke of 1 m that is 2 cm wide becomes
    // 1.01 m long.
    const Vec2 side = leftOf(to - from) * (width / 2), cap = glm::normalize(to - from) * (width / 4);
    return {from - cap - side, to + cap - side, to + cap + side, from - cap + side};
}

Outline rounded(const Outline& outline, float radius, int pieces) {
    if (radius <= 0 || pieces <= 0) return outline;
    Outline result;
    eachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
        const auto toward = [&](Vec2 other) {
            // At most 0.45 of an edge goes to each end, so that two curves on it never overlap. On
            // an edge of 0.1 a radius of 0.06 is cut to 0.045.
            return glm::mix(corner, other, std::min(0.45f, radius / glm::distance(corner, other)));
        };
        for (int i = 0; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / pieces;
            // A quadratic Bézier curve with the corner as its control point, so not quite an arc.
            // Each corner becomes `pieces` + 1 points.
            result.push_back(glm::mix(glm::mix(toward(before), corner, t), glm::mix(corner, toward(after), t), t));
        }
    });
    return result;
}

Outline grown(const Outline& outline, float margin) {
    // The left side is inward when the area is positive, hence the sign. A negative margin shrinks
    // the outline.
    const float outward = signedArea(outline) > 0 ? -margin : margin;
    Outline result;
    eachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
        const Vec2 a = leftOf(corner - before), b = leftOf(after - corner);
        // The division makes each edge, not each corner, move by the margin. At a right angle the
        // dot product is 0 and the corner moves by the margin along both normals.
        result.push_back(corner + (a + b) * (outward / (1 + glm::dot(a, b))));
    });
    return result;
}

float signedArea(const Outline& outline) {
    float twice = 0;
    eachCorner(outline, [&](Vec2, Vec2 corner, Vec2 after) { twice += cross(corner, after); });
    return twice / 2;
}

bool isConvex(const Outline& outline) {
    const float area = signedArea(outline);
    bool convex = true;
    eachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
        // Each turn must go the same way as the whole. A corner on a straight line gives 0 and
        // fails.
        convex = convex && cross(corner - before, after - corner) * area > 0;
    });
    return convex;
}

Vec3 towardViewer(CarView view) {
    // Indexed by the value of the view, so the order has to follow the enum.
    constexpr Vec3 directions[] = {axis::forward, {0, 0, -1}, axis::right, axis::up};
    return directions[static_cast<int>(view)];
}

Vec2 asSeen(CarView view, Vec3 point) {
    if (view == CarView::Side) return {point.z, point.y};
    return {point.x, view == CarView::Top ? point.z : point.y};
}

// The first plane drops what lies less than `from` toward the viewer. The rest keep the inner side
// of each edge, and a point must pass them all, so the outline has to be convex. For a unit box
// the right edge gives the height 1 - x.
Stencil::Stencil(CarView view, const Outline& outline, float from) : view(view), planes{{towardViewer(view), -from}} {
    const float inward = signedArea(outline) > 0 ? 1 : -1;
    eachCorner(outline, [&](Vec2, Vec2 corner, Vec2 after) {
        const Vec2 normal = leftOf(after - corner) * inward;
        planes.emplace_back(inSpace(view, normal), -glm::dot(normal, corner));
    });
}

}  // namespace qv
