// Widgets that place the shown children of their node: in a line, or in a grid.
#pragma once

#include "engine/ui/widget.h"

namespace qv {

struct LayoutStyle {
    float spacing = 8;  ///< Canvas units between two items.
    Insets padding;
    float align = 0;    ///< Where the items go in spare room: 0 at the start, 0.5 in the middle, 1 at the end.
    bool hugs = false;  ///< The rectangle takes the length of its items; a grid, their height.
};

/// A row or a column. An item keeps its size along the line unless its rectangle has `grow`. Across the line it is
/// centred, or fills the line when it has no size that way.
class Stack : public Widget {
public:
    /// `start` is the side of the first item: Right for a Persian row, Top for a column.
    explicit Stack(Side start, const LayoutStyle& style = {}) : start(start), style(style) {}

    int axis() const { return start == Side::Top || start == Side::Bottom; }
    void arrange() override;

    Side start;
    LayoutStyle style;
};

/// Rows of equal cells, from the top; as many in a row as fit.
class Grid : public Widget {
public:
    explicit Grid(Vec2 cell, const LayoutStyle& style = {}) : cell(cell), style(style) {}

    void arrange() override;

    Vec2 cell;
    LayoutStyle style;
    bool fromRight = true;
};

}  // namespace qv
