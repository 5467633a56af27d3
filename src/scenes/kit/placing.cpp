/*
 * Builds the kit's containers on area, which adds a named child to the parent and gives it a
 * rectangle. The others add a layout, a fading group or a canvas to such an area, and canvas also
 * sets the palette for what is built below it.
 */
#include "scenes/kit/placing.h"

#include "engine/ui/canvas.h"

namespace qv::kit {

Node& canvas(Element parent, std::string name, int order, const Palette& palette) {
    Node& node = area(parent, std::move(name));
    node.add<Canvas>(order);
    node.add<Themed>(palette);
    return node;
}

Node& area(Element parent, std::string name) {
    return rectOf(parent.node.addChild(std::move(name))).node();
}

Group& group(Element parent, std::string name) {
    return area(parent, std::move(name)).add<Group>();
}

Node& row(Element parent, std::string name, const LayoutStyle& style) {
    return area(parent, std::move(name)).add<Stack>(Side::Right, style).node();
}

Node& column(Element parent, std::string name, const LayoutStyle& style) {
    return area(parent, std::move(name)).add<Stack>(Side::Top, style).node();
}

Node& grid(Element parent, std::string name, Vec2 cell, const LayoutStyle& style) {
    return area(parent, std::move(name)).add<Grid>(cell, style).node();
}

Rect& sizable(Element element) {
    // Otherwise the label would go on fitting itself to its text and lose the size that is about
    // to be set.
    if (Label* label = element.node.get<Label>()) label->hug(Label::Hug::Nothing);
    return rectOf(element.node);
}

}  // namespace qv::kit
