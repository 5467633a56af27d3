// The game's typefaces. Measures are in ems, so a text takes the same room at every resolution.
#pragma once

#include <string_view>

#include "engine/render/pixmap.h"

namespace qv {

enum class Font { Regular, Bold, Icons, Fallback };

struct Glyph {
    Font font = Font::Regular;
    unsigned index = 0;  ///< 0 when no font has the character.
    float advance = 0;
};

struct GlyphPicture {
    Pixmap pixels;    ///< White, with a clear pixel all round.
    IVec2 corner{0};  ///< From the pen on the baseline to the picture's bottom left, Y up.
};

/// From `font`, or else from the first other font that has the character.
const Glyph& findGlyph(char32_t character, Font font);
float widthOf(std::u32string_view visual, Font font);
/// `shift` (0..1) moves it right by a part of a pixel, so that joined letters meet exactly.
GlyphPicture drawGlyph(const Glyph& glyph, float pixelsPerEm, float shift);
/// How far the baseline lies below the middle of a line.
float baselineDrop(Font font);

}  // namespace qv
