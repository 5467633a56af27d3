/*
 * Climbs the node tree to find the live control responsible for an element, and supplies what
 * controls share: hover, background radius, greying and arrow directions.
 */
#include "engine/ui/control.h"

#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace qv {

bool Control::isHovered() const {
    return usable_ && ui().hovered() == this;
}

Control* Control::outer() const {
    // Starts at the parent, since controlOver would otherwise give back this control itself.
    return controlOver(node().parent());
}

float Control::cornerRadius() const {
    constexpr float usualRadius = 8;
    const Image* background = node().get<Image>();
    return background && background->sprite().shape() ? background->sprite().shape()->radius : usualRadius;
}

void Control::affect(Placed& placed) const {
    constexpr float greyedAlpha = 0.4f;
    if (!usable_) placed.alpha *= greyedAlpha;
}

Vec2 directionOf(Key key) {
    return {(key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down)};
}

Control* controlOver(const Node* node) {
    // A control that is not live is passed over, and the climb goes on.
    for (; node; node = node->parent())
        if (Control* control = node->get<Control>(); control && control->isLive()) return control;
    return nullptr;
}

}  // namespace qv
