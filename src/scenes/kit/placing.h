// Containers, and where things go. The placing functions hand back what they are given, so they wrap a builder:
//
//     lamp.label = kit::pin(kit::label(panel, "watts"), anchor::topRight, {-16, -16}, {120, 24});
#pragma once

#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "scenes/kit/theme.h"

namespace qv::kit {

/// A node, or any component in place of its node.
struct Element {
    Element(Node& node) : node(node) {}
    Element(const Component& component) : node(component.node()) {}

    Node& node;
};

Node& canvas(Element parent, std::string name, int order = 0, const Palette& palette = mainPalette);
/// An empty rectangle. Like every builder's result that has no size of its own, it fills its parent until it is placed.
Node& area(Element parent, std::string name);
/// An area that fades as a whole.
Group& group(Element parent, std::string name);
/// From the right.
Node& row(Element parent, std::string name, const LayoutStyle& style = {});
Node& column(Element parent, std::string name, const LayoutStyle& style = {});
Node& grid(Element parent, std::string name, Vec2 cell, const LayoutStyle& style = {});

/// The rectangle of something that is about to be given a size, which a label then keeps.
Rect& sizable(Element element);

/// Its middle at `position` from a point of the parent.
template <class T>
T& place(T& element, Vec2 anchor, Vec2 position, Vec2 size) {
    return sizable(element).place(anchor, position, size), element;
}
/// Its own corner or edge at `position` from the same one of the parent.
template <class T>
T& pin(T& element, Vec2 anchor, Vec2 position, Vec2 size) {
    return sizable(element).pin(anchor, position, size), element;
}
template <class T>
T& stretch(T& element, Insets margin = {}) {
    return sizable(element).stretch(margin), element;
}
/// A strip along one side of the parent.
template <class T>
T& dock(T& element, Side side, float thickness, Insets margin = {}) {
    return sizable(element).dock(side, thickness, margin), element;
}
/// For an item of a row or column. With 0 across the line, it fills the line.
template <class T>
T& sized(T& element, Vec2 size) {
    return place(element, anchor::center, Vec2(0), size);
}
/// An item of a row or column that takes a share of the room left.
template <class T>
T& grow(T& element, float share = 1) {
    return sizable(element).grow = share, element;
}

}  // namespace qv::kit
