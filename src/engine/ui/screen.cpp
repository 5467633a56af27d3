/*
 * Flattens the node trees of the live canvases into one list of placed rectangles, back to front,
 * and answers every query from that list. The constructor does the layout and the whole walk.
 * `stoppers_` holds indices into `elements_` in the same order, so a hit test reads it in reverse
 * and meets the topmost element first.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace qv {
namespace {

// Half of one step of an 8-bit channel.
constexpr float leastAlpha = 0.5f / 255;
constexpr float leastArea = 1e-6f;  ///< Of a unit square on the screen: below this an element is scaled to nothing.

}  // namespace

Screen::Screen(Purpose purpose) {
    std::vector<Canvas*> canvases = Canvas::allLive();
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (Canvas* canvas : canvases) {
        layOut(canvas->node());
        add(canvas->node(), {nullptr, Canvas::toScreen(), Canvas::extent(), Canvas::screenBox()}, purpose);
    }
}

void Screen::add(Node& node, Placed placed, Purpose purpose) {
    if (Rect* rect = node.get<Rect>()) {
        // `placed.rect` is null only at the root of a walk. A canvas met below another rectangle
        // is left out here, as the constructor starts a walk for each canvas.
        if (rect->isCanvas() && placed.rect) return;
        placed.rect = rect;
        // This needs the parent's extent, so it comes before the next line replaces it.
        placed.toScreen *= rect->toParent(placed.extent);
        placed.extent = rect->extentWithin(placed.extent);
        bool stops = false;
        for (Widget* widget : rect->widgets()) {
            if (!widget->isLive()) continue;
            widget->affect(placed);
            if (purpose == Purpose::Drawing) widget->animate(placed);
            stops |= widget->stopsPointer();
        }
        // Returning here drops the children too. The negated comparison also catches a determinant
        // that is NaN.
        if (placed.alpha < leastAlpha || !(std::abs(glm::determinant(placed.toScreen)) > leastArea)) return;
        if (stops && placed.takesInput) stoppers_.push_back(static_cast<int>(elements_.size()));
        elements_.push_back(placed);
    }
    for (Node& child : node.children())
        if (child.isLive()) add(child, placed, purpose);
}

const Placed* Screen::find(const Node& node) const {
    // Listed elements have a rectangle, so a node without one is not found.
    const auto found = std::ranges::find(elements_, node.get<Rect>(), &Placed::rect);
    return found == elements_.end() ? nullptr : &*found;
}

Node* Screen::topAt(Vec2 pixel) const {
    for (const int index : stoppers_ | std::views::reverse)
        if (elements_[index].contains(pixel)) return &elements_[index].node();
    return nullptr;
}

std::vector<Node*> Screen::allAt(Vec2 pixel) const {
    std::vector<Node*> nodes;
    for (const int index : stoppers_ | std::views::reverse)
        if (elements_[index].contains(pixel)) nodes.push_back(&elements_[index].node());
    return nodes;
}

std::optional<Vec2> Screen::tapPoint(const Node& node) const {
    const Placed* placed = find(node);
    if (!placed || placed->visibleBox().isEmpty()) return std::nullopt;
    const Control* own = node.get<Control>();
    const auto reaches = [&](const Control* hit) {
        if (!hit || !hit->isUsable()) return false;
        // A node that is a control must be hit itself. Any other node accepts the control it
        // belongs to or one inside it.
        return own ? hit == own : hit == controlOver(&node) || hit->node().isWithin(node);
    };

    // From the middle outward, since something may cover a part of it.
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};
    const Box box = placed->visibleBox();
    for (const float y : shares)
        for (const float x : shares)
            if (reaches(controlAt(box.at({x, y})))) return box.at({x, y});
    return std::nullopt;
}

}  // namespace qv
