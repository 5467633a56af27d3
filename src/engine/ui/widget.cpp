#include "engine/ui/widget.h"

namespace qv {

bool Placed::contains(Vec2 pixel) const {
    return visibleBox().contains(pixel) && Box{Vec2(0), extent}.contains(apply(glm::inverse(toScreen), pixel));
}

void layOut(Node& node) {
    const Rect* rect = node.get<Rect>();
    const auto arrange = [rect] {
        if (!rect) return;
        for (Widget* widget : rect->widgets())
            if (widget->isEnabled()) widget->arrange();
    };
    // Widths flow down to the children, and the sizes of those that fit their content flow back up.
    arrange();
    for (Node& child : node.children())
        if (child.isShown()) layOut(child);
    arrange();
}

}  // namespace qv
