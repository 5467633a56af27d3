/*
 * Breaks text into lines, shrinks it until it fits, aligns it and can draw it into a pixmap.
 * `typeset` runs `breakLines` again for each smaller size, and that wraps logical text only:
 * shaped text keeps its own lines, since its order is already fixed. Layout has y pointing up,
 * while the rows of a picture run down; `stamp` converts.
 */
#include "engine/ui/text_block.h"

#include <utility>

#include "engine/ui/shaping.h"

namespace qv {
namespace {

constexpr float lineSpacing = 1.5f;  ///< Ems from one line to the next.
constexpr float shrinkStep = 0.95f;
// In ems. Keeps rounding errors from breaking a line or failing a fit.
constexpr float tolerance = 0.01f;

/// Breaks a logical paragraph into lines of at most `width` ems, and shapes each.
void wrap(std::u32string_view paragraph, Font font, float width, std::vector<std::u32string>& lines) {
    const bool rightToLeft = hasRightToLeftLetter(paragraph);
    const float space = widthOf(U" ", font);
    std::u32string line;
    // Starts one space short, since each word adds a space before it and the first has none. With
    // a space of 0.25, words of 2 and 3 give 2 and then 5.25.
    float used = -space;
    const auto finishLine = [&] {
        line.pop_back();
        // Shaped only after breaking, because the drawn order depends on what shares the line. The
        // direction comes from the whole paragraph, so a line without Persian letters keeps it.
        lines.push_back(shapeLine(std::exchange(line, {}), rightToLeft).visual);
        used = -space;
    };
    for (const std::u32string_view word : split(paragraph, U' ')) {
        const float needed = space + widthOf(shapeLine(word, rightToLeft).visual, font);
        // A word wider than the room still gets a line of its own, and `fits` then becomes false.
        if (!line.empty() && used + needed > width + tolerance) finishLine();
        line.append(word).push_back(U' ');
        used += needed;
    }
    finishLine();
}

TextBlock breakLines(const Text& text, Font font, float size, Vec2 room) {
    const std::u32string characters = decodeUtf8(text.content);
    std::vector<std::u32string> lines;
    for (const std::u32string_view paragraph : split(characters, U'\n')) {
        if (text.isShaped)
            lines.emplace_back(paragraph);
        else
            wrap(paragraph, font, room.x / size, lines);
    }

    // The first line takes one em and each further one 1.5: three lines at size 20 are 80 high.
    TextBlock block{.size = size, .extent = {0, size * (1 + lineSpacing * (lines.size() - 1))}};
    for (std::u32string& line : lines) {
        std::erase_if(line, isInvisible);
        const Vec2 extent(widthOf(line, font) * size, size);
        block.extent.x = std::max(block.extent.x, extent.x);
        block.lines.push_back({std::move(line), {Vec2(0), extent}});
    }
    block.fits = block.extent.x <= room.x + tolerance * size && block.extent.y <= room.y + tolerance * size;
    return block;
}

void blend(Pixel& below, Color above) {
    const Color under = Color(below) / 255.f;
    // The result is not premultiplied. Over a fully transparent pixel the mix takes all of
    // `above`, and the test for 0 avoids a division by zero.
    const float alpha = above.a + under.a * (1 - above.a);
    below = toPixel(withAlpha(alpha > 0 ? glm::mix(under, above, above.a / alpha) : above, alpha));
}

void stamp(Pixmap& picture, const GlyphPicture& glyph, IVec2 pen, Color color) {
    const IVec2 size = glyph.pixels.size();
    const IVec2 topLeft(pen.x + glyph.corner.x, picture.size().y - pen.y - glyph.corner.y - size.y);
    // Limits the loops to the part inside the picture. For a glyph wholly outside, the end is not
    // past the start and nothing is drawn.
    const IVec2 first = glm::max(-topLeft, 0), end = glm::min(size, picture.size() - topLeft);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            blend(picture.at(topLeft.x + x, topLeft.y + y), withAlpha(color, color.a * glyph.pixels.at(x, y).a / 255));
}

}  // namespace

TextBlock typeset(const Text& text, Font font, float size, Vec2 room, Vec2 alignment, float smallest) {
    if (text.content.empty() || size <= 0) return {};
    TextBlock block = breakLines(text, font, size, room);
    // `smallest` is a share of `size`. At size 20 and 0.9 it tries 19 and 18.05 but not 17.15, and
    // returns the last try even if that does not fit.
    while (!block.fits && block.size * shrinkStep >= size * smallest)
        block = breakLines(text, font, block.size * shrinkStep, room);

    // The top edge of the block: `room.y` for an alignment of 1, the block's own height for 0.
    float top = block.extent.y + (room.y - block.extent.y) * alignment.y;
    for (TextLine& line : block.lines) {
        const Vec2 corner((room.x - line.box.max.x) * alignment.x, top - block.size);
        // Until here the box starts at zero, so its `max` is the line's extent.
        line.box = {corner, corner + line.box.max};
        top -= block.size * lineSpacing;
    }
    return block;
}

void drawText(Pixmap& picture, const Text& text, const Box& area, float size, Color color, Font font) {
    const TextBlock block = typeset(text, font, size, area.size(), anchor::center);
    for (const TextLine& line : block.lines) {
        Vec2 pen = area.min + line.box.at(anchor::left) - Vec2(0, baselineDrop(font) * block.size);
        for (const char32_t character : line.visual) {
            const Glyph& glyph = findGlyph(character, font);
            // Horizontally the fraction lost here goes to `drawGlyph`, which keeps the spacing
            // exact. Vertically the pen is rounded, so a line's glyphs share one pixel row as
            // baseline.
            const IVec2 pixel(std::floor(pen.x), std::round(pen.y));
            stamp(picture, drawGlyph(glyph, block.size, glm::fract(pen.x)), pixel, color);
            pen.x += glyph.advance * block.size;
        }
    }
}

}  // namespace qv
