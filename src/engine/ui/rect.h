// The rectangle of one element of the interface, in canvas units with Y up. It hangs from two anchors, which are points
// of its parent's rectangle; where they differ it stretches with the parent. A new one fills its parent.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/box.h"

namespace qv {

class Widget;

class Rect : public Component {
public:
    /// Puts its middle at `position` from a point of the parent, such as anchor::topLeft.
    Rect& place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Like `place`, but measured to its own corner or edge of the same name.
    Rect& pin(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent.
    Rect& stretch(Insets margin = {});
    /// A strip along one side of the parent.
    Rect& dock(Side side, float thickness, Insets margin = {});

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Rect& setAnchors(Vec2 min, Vec2 max);
    /// The point that `position` places, and that it scales and turns about, as shares of its size.
    Vec2 pivot() const { return pivot_; }
    Rect& setPivot(Vec2 pivot) { return pivot_ = pivot, *this; }

    /// The anchored position: from the anchors to the pivot.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// From the parent's pivot to this one.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position) { position_ += position - localPosition(); }
    /// What it adds to the space between its anchors: its whole size when they are one point.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// From the lower left anchor to the lower left corner, and the same for the upper right.
    Vec2 offsetMin() const { return position_ - size_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + size_; }
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = Vec2(scale); }
    /// Degrees, anticlockwise.
    float angle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }

    /// In a row or column: its share of the room that the others leave. With 0 it keeps its size.
    float grow = 0;
    /// A row, column or grid leaves it where it is.
    bool ignoresLayout = false;

    /// Its real width and height, before scaling.
    Vec2 extent() const { return extentWithin(parentExtent()); }
    Vec2 extentWithin(Vec2 parent) const { return glm::max(parent * (anchorMax_ - anchorMin_) + size_, 0.f); }
    /// Sets the real width (axis 0) or height (axis 1), whatever the anchors.
    void setExtent(int axis, float length) {
        size_[axis] = length - parentExtent()[axis] * (anchorMax_ - anchorMin_)[axis];
    }
    /// From its own space, which starts at its bottom left corner, to that of a parent of this extent.
    Transform toParent(Vec2 parent) const;
    /// From its own space to pixels, as last laid out.
    Transform toScreen() const;
    Box screenBox() const { return Box{Vec2(0), extent()}.bounds(toScreen()); }
    Vec2 fromScreen(Vec2 pixel) const;
    /// Null for a canvas.
    Rect* parent() const;
    Vec2 parentExtent() const;

    /// The widgets on its node, in the order they are drawn.
    const std::vector<Widget*>& widgets() const { return widgets_; }
    bool isCanvas() const { return isCanvas_; }

private:
    friend class Canvas;
    friend class Widget;

    void setOffsets(Vec2 min, Vec2 max);
    Vec2 pivotWithin(Vec2 parent) const { return parent * glm::mix(anchorMin_, anchorMax_, pivot_) + position_; }

    Vec2 anchorMin_{0}, anchorMax_{1}, pivot_{0.5f};
    Vec2 position_{0}, size_{0}, scale_{1};
    float angle_ = 0;
    std::vector<Widget*> widgets_;
    bool isCanvas_ = false;
};

/// The rectangle of a node, which gets one if it has none.
inline Rect& rectOf(Node& node) {
    return node.getOrAdd<Rect>();
}

}  // namespace qv
