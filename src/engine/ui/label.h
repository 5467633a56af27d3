// Shows a text or an icon within its rectangle. Logical text wraps; either kind shrinks where it would not fit.
#pragma once

#include <optional>

#include "engine/ui/text_block.h"
#include "engine/ui/widget.h"

namespace qv {

struct TextStyle {
    float size = 16;  ///< Canvas units to the em.
    Font font = Font::Regular;
    Color color{1};
    Vec2 alignment = anchor::center;
    Color shadow{0};
};

class Label : public Widget {
public:
    /// Which side of the rectangle follows the text.
    enum class Hug { Nothing, Width, Height };

    explicit Label(Text text = {}, const TextStyle& style = {}) : text_(std::move(text)), style_(style) {}

    /// As it was set, shaped or not.
    const std::string& text() const { return text_.content; }
    /// "\n" starts a new line.
    void setText(Text text);
    void setIcon(Icon icon);
    bool isIcon() const { return style_.font == Font::Icons; }

    const TextStyle& style() const { return style_; }
    Label& setSize(float size) { return restyle(style_.size, size); }
    Label& setBold(bool bold = true) { return restyle(style_.font, bold ? Font::Bold : Font::Regular); }
    /// Such as anchor::right or anchor::topRight.
    Label& setAlignment(Vec2 alignment) { return restyle(style_.alignment, alignment); }
    Label& setShadow(Color shadow = {0, 0, 0, 0.6f}) { return style_.shadow = shadow, *this; }
    /// The side grows to `longest` canvas units at most; beyond, the text fits as in a box of fixed size.
    Label& hug(Hug hug, float longest = endless) {
        restyle(hug_, hug);
        return restyle(longestHug_, longest);
    }
    /// A logical text that would overflow even when shrunk to `smallest` of its size is cut short, and ends in an
    /// ellipsis: for the names that players choose.
    Label& cutsShort(float smallest = smallestShare) {
        restyle(cutsShort_, true);
        return restyle(smallest_, smallest);
    }
    Color color() const { return style_.color; }
    Label& setColor(Color color) { return style_.color = color, *this; }
    float alpha() const { return style_.color.a; }
    void setAlpha(float alpha) { style_.color.a = alpha; }

    /// The lines as they are drawn in a rectangle of that extent.
    const TextBlock& block(Vec2 extent) const;
    /// The room that the text needs at its full size, wrapped at that width.
    Vec2 measure(float width = endless) const { return setIn(measured_, {width, endless}).extent; }

    void arrange() override;
    void draw(Painter& painter) override;

private:
    static constexpr float endless = 1e5f;

    /// Text is set anew only when it or its room changes.
    struct Setting {
        std::optional<Vec2> room;
        TextBlock block;
    };

    template <class T>
    Label& restyle(T& field, T value) {
        if (field != value) drawn_.room = measured_.room = std::nullopt;
        field = std::move(value);
        return *this;
    }
    const TextBlock& setIn(Setting& setting, Vec2 room) const;

    Text text_;
    TextStyle style_;
    Hug hug_ = Hug::Nothing;
    float longestHug_ = endless;
    bool cutsShort_ = false;
    float smallest_ = smallestShare;  ///< Of the size: the least that the text shrinks to.
    mutable Setting drawn_, measured_;
};

}  // namespace qv
