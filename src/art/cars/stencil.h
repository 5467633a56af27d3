// A convex region of space, made by drawing an outline on a view of the car and pushing it through the body.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace qv {

/// What an outline's two numbers mean: (X, Y) from the front and the rear, (Z, Y) from the side, (X, Z) from the top.
enum class CarView { Front, Rear, Side, Top };

/// Convex; it may run either way round.
using Outline = std::vector<Vec2>;

Outline boxOutline(Vec2 corner, Vec2 opposite);
Outline discOutline(Vec2 centre, float radius, int sides);
/// A straight stroke, with square ends.
Outline strokeOutline(Vec2 from, Vec2 to, float width);
/// With each corner replaced by a bend of that many straight pieces.
Outline rounded(const Outline& outline, float radius, int pieces);
/// With every edge moved outward.
Outline grown(const Outline& outline, float margin);
/// Positive for an outline that runs anticlockwise.
float signedArea(const Outline& outline);
bool isConvex(const Outline& outline);

/// From the car toward the viewer.
Vec3 towardViewer(CarView view);
Vec2 asSeen(CarView view, Vec3 point);

struct Stencil {
    static constexpr float allThrough = -1000;

    /// Takes in only what lies farther toward the viewer than `from` metres.
    Stencil(CarView view, const Outline& outline, float from = allThrough);

    CarView view;
    std::vector<Vec4> planes;  ///< A point is inside when its product with each is positive.
    bool onBlank = false;      ///< The outline is drawn on the box that the skin was bent from, and bends with it.
};

}  // namespace qv
