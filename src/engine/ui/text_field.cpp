/*
 * Edits one line of text and draws it with a blinking caret. Typed, pasted and assigned text is
 * filtered by allowed() and then goes through replace(), which reshapes the line, moves the caret
 * and fires `changed`. The caret is an index into the logical characters, from 0 to their count;
 * caretOffset() turns it into a distance along the shaped line for taps, scrolling and drawing
 * alike.
 */
#include "engine/ui/text_field.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/painter.h"

namespace qv {
namespace {

constexpr char32_t halfSpace = 0x200c;  ///< Parts two Persian letters without a gap.
constexpr char32_t persianZero = 0x6f0, arabicZero = 0x660, badByte = 0xfffd;
constexpr Seconds blinkPeriod = 1s;

// Subtracting the zero of the matching run gives the value: 0x6f5 - 0x6f0 is 5, which becomes
// U'5'. A result of 0 means no digit.
char32_t asLatinDigit(char32_t character) {
    for (const char32_t zero : {U'0', persianZero, arabicZero})
        if (character >= zero && character <= zero + 9) return U'0' + character - zero;
    return 0;
}

}  // namespace

std::u32string TextField::allowed(std::string_view text, int room) const {
    std::u32string kept;
    for (char32_t character : decodeUtf8(text)) {
        if (digitsOnly) character = asLatinDigit(character);
        if (character == badByte || (isInvisible(character) && character != halfSpace)) continue;
        // What exceeds the room is dropped and the rest kept; a room of zero or less keeps
        // nothing.
        if (std::ssize(kept) < room) kept += character;
    }
    return kept;
}

void TextField::setText(std::string_view text) {
    const std::u32string kept = allowed(text, maxLength);
    if (kept != characters_) replace(0, length(), kept);
}

void TextField::setTextQuietly(std::string_view text) {
    // With the listeners set aside, the signal that replace() fires reaches nobody.
    Signal<> listeners = std::exchange(changed, {});
    setText(text);
    changed = std::move(listeners);
}

void TextField::replace(int first, int count, std::u32string_view with) {
    // Callers need not check the ends: Backspace at the start asks for -1, Delete at the end for
    // one too many, and both do nothing.
    if (first < 0 || first + count > length() || (count == 0 && with.empty())) return;
    characters_.replace(first, count, with);
    // Shaped before the caret moves and the listeners run, since caretOffset() looks up places in
    // `line_` by character.
    line_ = shapeLine(characters_, hasRightToLeftLetter(characters_));
    moveCaret(first + static_cast<int>(with.size()));
    changed();
}

void TextField::moveCaret(int caret) {
    caret_ = std::clamp(caret, 0, length());
    // Restarts the blinking, so that the caret shows right after each move.
    caretMovedAt_ = world().unscaledTime();
}

void TextField::setEditing(bool editing) {
    if (std::exchange(editing_, editing) == editing) return;
    editingSince_ = world().frame();
    input().setTypist(editing ? this : nullptr);
    moveCaret(length());
}

void TextField::onPress(const Press& press) {
    // The tap that starts the editing leaves the caret at the end, ready to type on; later ones place it.
    setEditing(true);
    // Comparing frames also covers editing that onFocus() began earlier in this same frame.
    if (editingSince_ == world().frame()) return;
    const float x = rect().fromScreen(press.position).x - lineStart();
    // Tries every caret place, because in text of mixed direction the offsets need not grow with
    // the index.
    moveCaret(std::ranges::min(std::views::iota(0, length() + 1), {},
                               [&](int caret) { return std::abs(caretOffset(caret) - x); }));
}

void TextField::onText(const std::string& text) {
    if (editing_) replace(caret_, 0, allowed(text, maxLength - length()));
}

bool TextField::onKey(Key key) {
    if (!editing_ || key == Key::Up || key == Key::Down) return false;
    // The caret counts in logical order, so in right-to-left text a step to the right lowers it.
    const int rightward = hasRightToLeftLetter(characters_) ? -1 : 1;
    switch (key) {
        case Key::Left: moveCaret(caret_ - rightward); break;
        case Key::Right: moveCaret(caret_ + rightward); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(length()); break;
        case Key::Backspace: replace(caret_ - 1, 1, {}); break;
        case Key::Delete: replace(caret_, 1, {}); break;
        case Key::Escape: setEditing(false); break;
        case Key::Enter:
            setEditing(false);
            submitted();
            break;
        case Key::V:
            if (input().isModifierHeld(Key::Control)) onText(input().pastedText());
            break;
        default: break;
    }
    // Other keys count as taken too, so typing a letter sets off no control bound to it.
    return true;
}

float TextField::caretOffset(int caret) const {
    if (characters_.empty()) return 0;
    // At the far side of the character before it, or at the near side of the first one.
    const ShapedLine::Place place = line_.places[std::max(caret - 1, 0)];
    // After a left-to-right character the caret is at its right side, after a right-to-left one at
    // its left; before the first character it is the reverse.
    const bool atRightSide = (caret > 0) != place.rightToLeft;
    return widthOf(std::u32string_view(line_.visual).substr(0, place.index + atRightSide), style.font) * style.size;
}

float TextField::lineStart() const {
    // The line is measured once: the draw of every frame asks.
    const float space = room(), width = lineWidth();
    if (width <= space) return padding + (space - width) * style.alignment.x;
    // Centers the caret but leaves no gap at either end. With 100 of space and a width of 180, a
    // caret at 90 gives -40, and one at 180 gives -130, held to -80.
    return padding + std::clamp(space / 2 - caretOffset(editing_ ? caret_ : 0), space - width, 0.f);
}

float TextField::lineWidth() const {
    return widthOf(line_.visual, style.font) * style.size;
}

void TextField::draw(Painter& painter) {
    const Box area = painter.area();
    const float middle = area.center().y, start = lineStart();
    if (editing_) painter.sprite(Sprite::outline(cornerRadius(), 1.5f), area, {caretColor});
    // A line too long for the field is cut at both ends, also where it starts flush with one of them.
    if (!fits()) painter.clipTo({{padding / 2, 0}, area.max - Vec2(padding / 2, 0)});

    painter.text(line_.visual, style.font, style.size, {start, middle}, style.color);
    if (characters_.empty() && !editing_) {
        const TextBlock hint =
            typeset(placeholder, style.font, style.size, area.size() - Vec2(2 * padding, 0), style.alignment);
        for (const TextLine& line : hint.lines)
            painter.text(line.visual, style.font, hint.size, line.box.at(anchor::left) + Vec2(padding, 0),
                         withAlpha(style.color, style.color.a * 0.4f));
    }
    // Shown for the first 0.6 of each period, in unscaled time.
    if (editing_ && glm::fract((world().unscaledTime() - caretMovedAt_) / blinkPeriod) < 0.6) {
        const Vec2 center(start + caretOffset(caret_), middle), half(0.75f, style.size * 0.65f);
        painter.sprite({}, {center - half, center + half}, {caretColor});
    }
}

}  // namespace qv
