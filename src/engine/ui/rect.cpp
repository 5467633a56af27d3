/*
 * Sets where a rectangle hangs in its parent and works out its transforms. Position and size are
 * stored relative to the anchors and turned into real lengths on request, so a change in a parent
 * shows at the next call. toScreen climbs through the parents to the canvas, and fromScreen
 * inverts it.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"

namespace qv {

Rect& Rect::place(Vec2 anchor, Vec2 position, Vec2 size) {
    return pin(anchor, position, size).setPivot(anchor::center);
}

Rect& Rect::pin(Vec2 anchor, Vec2 position, Vec2 size) {
    position_ = position;
    size_ = size;
    return setAnchors(anchor, anchor).setPivot(anchor);
}

Rect& Rect::stretch(Insets margin) {
    setOffsets(margin.bottomLeft(), -margin.topRight());
    return setAnchors(Vec2(0), Vec2(1));
}

Rect& Rect::dock(Side side, float thickness, Insets margin) {
    const int axis = side == Side::Top || side == Side::Bottom;
    const bool atEnd = side == Side::Top || side == Side::Right;
    Vec2 min = margin.bottomLeft(), max = -margin.topRight();
    if (atEnd)
        min[axis] = max[axis] - thickness;
    else
        max[axis] = min[axis] + thickness;
    stretch();
    // Comes after stretch, which resets the anchors, and before setOffsets, whose position depends
    // on the pivot. A top strip of 40 with a margin of 10 has offsets -50 and -10, so its position
    // is -10.
    anchorMin_[axis] = anchorMax_[axis] = pivot_[axis] = atEnd;
    setOffsets(min, max);
    return *this;
}

Rect& Rect::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    size_ = max - min;
    // Keeps both edges in place for the current pivot; changing the pivot afterwards moves the
    // rectangle.
    position_ = min + size_ * pivot_;
}

Vec2 Rect::localPosition() const {
    const Rect* above = parent();
    const Vec2 room = parentExtent();
    return pivotWithin(room) - room * (above ? above->pivot_ : anchor::center);
}

Rect* Rect::parent() const {
    return isCanvas_ || !node().parent() ? nullptr : node().parent()->findAbove<Rect>();
}

Vec2 Rect::parentExtent() const {
    const Rect* above = parent();
    return above ? above->extent() : Canvas::extent();
}

Transform Rect::toParent(Vec2 parent) const {
    const float radians = glm::radians(angle_);
    const Vec2 turn = angle_ == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    const Vec2 x = turn * scale_.x, y = Vec2(-turn.y, turn.x) * scale_.y;
    const Vec2 toPivot = extentWithin(parent) * pivot_;
    // The last column makes the pivot land on its place in the parent after scaling and turning.
    return {Vec3(x, 0), Vec3(y, 0), Vec3(pivotWithin(parent) - x * toPivot.x - y * toPivot.y, 1)};
}

Transform Rect::toScreen() const {
    const Rect* above = parent();
    return (above ? above->toScreen() : Canvas::toScreen()) * toParent(parentExtent());
}

Vec2 Rect::fromScreen(Vec2 pixel) const {
    const Transform transform = toScreen();
    // A scale of 0 on any level leaves no inverse, so every pixel then maps to the corner.
    return glm::determinant(transform) == 0 ? Vec2(0) : apply(glm::inverse(transform), pixel);
}

}  // namespace qv
