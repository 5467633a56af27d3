/*
 * Sets the label's text into lines for a given room, keeps the result and draws it. Setters that
 * move letters go through restyle, which forgets both kept settings on a change, so the next call
 * to measure or block sets the text anew. A hugging rectangle takes its side from measure in
 * arrange.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace qv {

void Label::setText(Text text) {
    restyle(text_, std::move(text));
}

void Label::setIcon(Icon icon) {
    restyle(style_.font, Font::Icons);
    setText(Shaped(icon ? encodeUtf8({&icon.code, 1}) : ""));
}

const TextBlock& Label::setIn(Setting& setting, Vec2 room) const {
    if (setting.room == room) return setting.block;
    TextBlock block = typeset(text_, style_.font, style_.size, room, style_.alignment, smallest_);
    if (cutsShort_ && !text_.isShaped) {
        std::u32string letters = decodeUtf8(text_.content);
        // One letter goes at a time, with the spaces left before it, until the rest fits with its
        // ellipsis. If nothing fits, the ellipsis stands alone.
        while (!block.fits && !letters.empty()) {
            letters.pop_back();
            while (!letters.empty() && letters.back() == U' ') letters.pop_back();
            block =
                typeset(encodeUtf8(letters) + "\u2026", style_.font, style_.size, room, style_.alignment, smallest_);
        }
    }
    setting = {room, std::move(block)};
    return setting.block;
}

const TextBlock& Label::block(Vec2 extent) const {
    return setIn(drawn_, extent);
}

void Label::arrange() {
    if (hug_ == Hug::Width) rect().setExtent(0, std::min(measure().x, longestHug_));
    // Letters reach a little above and below their lines.
    if (hug_ == Hug::Height) rect().setExtent(1, std::min(measure(rect().extent().x).y + style_.size / 2, longestHug_));
}

void Label::draw(Painter& painter) {
    const TextBlock& text = block(painter.extent());
    const auto drawLines = [&](Vec2 offset, Color color) {
        if (color.a <= 0) return;
        for (const TextLine& line : text.lines)
            painter.text(line.visual, style_.font, text.size, line.box.at(anchor::left) + offset, color);
    };
    // Drawn first to lie under the letters, and faded with them. At size 32 it is 2 units lower.
    drawLines({0, -std::max(1.f, text.size / 16)}, withAlpha(style_.shadow, style_.shadow.a * alpha()));
    drawLines(Vec2(0), style_.color);
}

}  // namespace qv
