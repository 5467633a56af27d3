// What a script can ask about the interface as the player sees it now. Boxes and points are pixels from the bottom
// left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace qv {

struct VisibleElement {
    Node* node;
    Box box;           ///< The part that is not clipped away.
    bool tappable;     ///< It is a control, and a press can reach it now.
    std::string text;  ///< Of a label or a text field on the node; icons have none.
};

/// Back to front: all that is on the screen and not faded or scaled to nothing, covered or not.
std::vector<VisibleElement> visibleElements();
/// Where a real tap reaches the usable control that the node is, is a part of, or holds; nowhere while input is
/// blocked.
std::optional<Vec2> tapPoint(const Node& node);
/// One line for each text that overflows its box, overlaps another or lacks a glyph, and for each text or button
/// outside a scroll view that the screen's edge cuts.
std::vector<std::string> untidy();

}  // namespace qv
