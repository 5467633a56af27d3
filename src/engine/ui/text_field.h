// One line that the player types into. Its text is in logical order.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/shaping.h"

namespace qv {

class TextField : public Control {
public:
    explicit TextField(const TextStyle& style = {}) : style(style) {}

    std::string text() const { return encodeUtf8(characters_); }
    /// Keeps what the limits below allow. Fires `changed` if that is another text than before.
    void setText(std::string_view text);
    void setTextQuietly(std::string_view text);

    Signal<> changed;
    /// Enter was pressed.
    Signal<> submitted;

    int maxLength = 64;       ///< Characters.
    bool digitsOnly = false;  ///< Persian digits become Latin ones, so that the text parses as a number.
    Text placeholder;         ///< Shown faintly while it is empty.
    TextStyle style;
    Color caretColor{1};
    float padding = 10;  ///< Canvas units at both ends.

    void onPress(const Press& press) override;
    bool onKey(Key key) override;
    void onText(const std::string& text) override;
    void onFocus(bool gained) override { setEditing(gained); }
    void onKeyPress() override { setEditing(true); }
    void draw(Painter& painter) override;

private:
    void setEditing(bool editing);
    std::u32string allowed(std::string_view text, int room) const;
    void replace(int first, int count, std::u32string_view with);
    void moveCaret(int caret);
    int length() const { return static_cast<int>(characters_.size()); }
    /// From the left end of the line to the caret at that place.
    float caretOffset(int caret) const;
    /// Where the line's left end is: aligned if it fits, and otherwise so that the caret shows.
    float lineStart() const;
    float lineWidth() const;
    float room() const { return rect().extent().x - 2 * padding; }
    bool fits() const { return lineWidth() <= room(); }

    std::u32string characters_;
    ShapedLine line_;
    int caret_ = 0;
    Seconds caretMovedAt_{0};
    bool editing_ = false;
    long editingSince_ = 0;  ///< A frame.
};

}  // namespace qv
