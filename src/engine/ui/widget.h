// What all parts of the interface have in common. Later children are drawn over earlier ones, and over their parent.
#pragma once

#include "engine/ui/rect.h"

namespace qv {

class Painter;

/// Where and how a rectangle shows at one moment.
struct Placed {
    Rect* rect = nullptr;
    Transform toScreen{1};
    Vec2 extent{0};
    Box clip;  ///< Pixels; nothing shows or is hit outside.
    float alpha = 1;
    bool takesInput = true;

    Node& node() const { return rect->node(); }
    Box box() const { return Box{Vec2(0), extent}.bounds(toScreen); }
    Box visibleBox() const { return box().overlap(clip); }
    bool contains(Vec2 pixel) const;
};

class Widget : public Component {
public:
    Rect& rect() const { return rect_; }

    /// Sizes and places its own rectangle or its children's. Called before and after the children do the same.
    virtual void arrange() {}
    /// Changes how its node and all below it show.
    virtual void affect(Placed&) const {}
    /// The same, for the drawing alone: hit tests do not see it.
    virtual void animate(Placed&) {}
    /// In its own space, from (0, 0) to the painter's extent.
    virtual void draw(Painter&) {}
    /// Whether a pointer stops here instead of reaching what lies behind.
    virtual bool stopsPointer() const { return false; }

protected:
    Widget() : rect_(rectOf(node())) { rect_.widgets_.push_back(this); }

private:
    Rect& rect_;
};

/// Brings the layouts on and below a node up to date. The interface does so itself before it draws or tests for hits.
void layOut(Node& node);

}  // namespace qv
