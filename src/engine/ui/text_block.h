// A text broken into lines and sized to fit a rectangle.
#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace qv {

struct TextLine {
    std::u32string visual;
    Box box;  ///< Within the rectangle; one em high.
};

struct TextBlock {
    std::vector<TextLine> lines;
    float size = 0;  ///< Of one em, after any shrinking.
    Vec2 extent{0};  ///< The room that the lines need.
    bool fits = true;
};

/// Of the wanted size: how far a text shrinks to fit unless it is told otherwise.
inline constexpr float smallestShare = 0.5f;

/// Logical text wraps between words. Either kind shrinks where it would not fit, to no less than `smallest` of its
/// size; smaller than that, it overflows instead.
TextBlock typeset(const Text& text, Font font, float size, Vec2 room, Vec2 alignment, float smallest = smallestShare);

/// Draws a text in the middle of `area` (pixels from the picture's bottom left) and shrinks it to fit: for number
/// plates and shop signs. `size` is in pixels.
void drawText(Pixmap& picture, const Text& text, const Box& area, float size, Color color, Font font = Font::Bold);

}  // namespace qv
