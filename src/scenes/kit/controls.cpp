/*
 * Builds the controls that the player sets and the views that scroll, each on a new area under the
 * given parent and in the colours of that parent's palette. Toggle and Choice hold their own
 * state: a tap changes it first and then fires the signal, while setting it from code fires
 * nothing. The page dots keep no state and read the slider again at each draw. The factories at
 * the end choose sizes and looks, and return the widget rather than its node.
 */
#include "scenes/kit/controls.h"

#include "engine/core/world.h"
#include "scenes/kit/displays.h"

namespace qv::kit {
namespace {

constexpr Vec2 fieldSize{220, controlHeight};
constexpr float leastHeight = 36;  ///< Of anything that is tapped.

class PageDots : public Widget {
public:
    explicit PageDots(PageSlider& slider) : slider_(slider) {}

    void draw(Painter& painter) override {
        constexpr float size = 6, spacing = 5, extraWidth = 10;
        const Palette& palette = paletteOf(node());
        const int count = slider_.pageCount();
        const float shown = clamp01(slider_.value()) * (count - 1);
        // The dots are laid from the right, starting at the right edge of the centred group. The
        // pages' nearness adds up to 1, so the group keeps its width while a page turns. With 3
        // pages, an extent of 100 and a value of 0.5, the group is 38 wide and starts at 69: the
        // dots span 63 to 69, 42 to 58 and 31 to 37, the middle one stretched. A single page draws
        // none.
        float right = (painter.extent().x + count * (size + spacing) - spacing + extraWidth) / 2;
        for (int page = 0; count > 1 && page < count; ++page) {
            const float nearness = clamp01(1 - std::abs(shown - page)), width = size + extraWidth * nearness;
            painter.sprite(Sprite::circle(), {{right - width, 0}, {right, size}},
                           {glm::mix(withAlpha(palette.text, 0.35f), palette.selection, nearness)});
            right -= width + spacing;
        }
    }

private:
    PageSlider& slider_;
};

ScrollView& scrollView(Element parent, std::string name, Side start) {
    ScrollView& view = area(parent, std::move(name)).add<ScrollView>(start);
    view.barColor = withAlpha(paletteOf(parent.node).text, 0.25f);
    return view;
}

}  // namespace

Toggle::Toggle() {
    // The state flips before the signal fires, so a listener that asks isOn() gets the new value.
    node().add<Button>().clicked.connect(*this, [this] {
        on_ = !on_;
        changed(on_);
    });
}

void Toggle::draw(Painter& painter) {
    constexpr Vec2 half{23, 13};
    constexpr float knobRadius = 10;
    constexpr Seconds travelTime = 0.12s;
    const Seconds now = world().unscaledTime();
    // The knob moves by the time since the last draw, so its speed does not depend on the frame
    // rate: 0.03 s moves it a quarter of the way. Unscaled time keeps it moving while the game's
    // time stands still. As drawnAt_ starts at 0, the first draw normally covers the whole way at
    // once, and a toggle that is built switched on does not slide into place.
    travel_ = moveToward(travel_, on_, static_cast<float>((now - std::exchange(drawnAt_, now)) / travelTime));

    const Palette& palette = paletteOf(node());
    // The knob's centre lies 10 left of the middle when off and 10 right of it when on, which
    // leaves a rim of 3 around its radius of 10.
    const Vec2 middle = painter.area().center(), knob = middle + Vec2((half.x - half.y) * (2 * travel_ - 1), 0);
    painter.sprite(Sprite::circle(), {middle - half, middle + half},
                   {glm::mix(palette.raised, palette.selection, travel_)});
    painter.sprite(Sprite::circle(), Box{knob, knob}.grown(knobRadius),
                   {glm::mix(palette.faintText, palette.text, travel_)});
}

Choice::Choice(std::vector<Option> options, Style style) {
    const Palette& palette = paletteOf(node());
    node().add<Stack>(Side::Right, LayoutStyle{.spacing = 2, .padding = 2});
    // The radius is larger by the stack's padding of 2, so the outer corners run parallel to those
    // of the buttons.
    if (style == Style::Segments) node().add<Image>(Sprite::rounded(controlRadius + 2), palette.sunken);
    for (Option& option : options) {
        // The index is taken before the button is added, when the count of buttons equals the
        // position it will get. Selecting comes before the signal, so listeners find selected() up
        // to date.
        const auto choose = [this, index = std::ssize(buttons_)] {
            select(index);
            chosen(index);
        };
        Button& added =
            kit::button(node(), {std::move(option.name), option.icon, std::move(option.text), choose, Ghost});
        // With no size of their own, the buttons share the row equally by growing.
        buttons_.push_back(grow(sized(added, Vec2(0))));
        if (style == Style::Tabs)
            underlines_.push_back(
                dock(image(added, "line", Sprite::circle(), palette.selection), Side::Bottom, 3, {12, 0}).node());
    }
    // Gives all buttons their first colours; nobody can be listening to `chosen` yet, and select()
    // would not fire it anyway.
    select(0);
}

void Choice::select(int index) {
    const Palette& palette = paletteOf(node());
    selected_ = index;
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        if (i != index)
            paint(*buttons_[i], Color(0), palette.faintText);
        else if (underlines_.empty())
            paint(*buttons_[i], palette.selection, palette.ink);
        else
            paint(*buttons_[i], Color(0), palette.selection);
        if (!underlines_.empty()) underlines_[i]->setShown(i == index);
    }
}

Slider& slider(Element parent, std::string name, const SliderRange& range, Side start) {
    constexpr float thickness = 6, knobSize = 20;
    const Palette& palette = paletteOf(parent.node);
    const bool upright = start == Side::Top || start == Side::Bottom;
    // Lengths are given along and across the slider, and swapped when it is upright: 220 by 36
    // becomes 36 by 220.
    const auto oriented = [upright](float along, float across) {
        return upright ? Vec2(across, along) : Vec2(along, across);
    };
    Slider& slider = sized(area(parent, std::move(name)), oriented(fieldSize.x, leastHeight)).add<Slider>(range, start);

    Image& track = image(slider, "track", Sprite::circle(), withAlpha(palette.text, 0.16f));
    // The track is shorter than the slider by one knob, half at each end, so the knob does not
    // stick out at the extremes. At a length of 220 it is 200 long.
    track.rect().setAnchors(oriented(0, 0.5f), oriented(1, 0.5f)).setSize(oriented(-knobSize, thickness));
    // Indexed by the value of Side, so both must keep the same order.
    constexpr Fill fillFrom[] = {Fill::FromLeft, Fill::FromRight, Fill::FromTop, Fill::FromBottom};
    slider.fill = image(track, "fill", Sprite::circle(), palette.selection);
    slider.fill->fillStyle = fillFrom[static_cast<int>(start)];
    Node& handle = sized(image(track, "handle", Sprite::shadow(knobSize, 4), {0, 0, 0, 0.6f}), Vec2(knobSize)).node();
    handle.add<Image>(Sprite::circle(), palette.text);
    slider.handle = rectOf(handle);
    return slider;
}

Toggle& toggle(Element parent, std::string name, bool on) {
    // Larger than the 46 by 26 that draw() paints, to give the finger more room.
    Toggle& toggle = sized(area(parent, std::move(name)), {56, leastHeight}).add<Toggle>();
    toggle.setOn(on);
    return toggle;
}

Choice& options(Element parent, std::string name, std::vector<Option> options) {
    return sized(area(parent, std::move(name)), fieldSize).add<Choice>(std::move(options), Choice::Style::Segments);
}

Choice& tabs(Element parent, std::string name, std::vector<Option> options) {
    // The extra 4 make up for the padding of 2 above and below the buttons.
    Node& strip = dock(area(parent, std::move(name)), Side::Top, controlHeight + 4);
    return strip.add<Choice>(std::move(options), Choice::Style::Tabs);
}

TextField& textField(Element parent, std::string name, Text placeholder, int maxLength) {
    const Palette& palette = paletteOf(parent.node);
    Node& node = sized(area(parent, std::move(name)), fieldSize);
    surface(node, palette.sunken, controlRadius);
    TextField& field = node.add<TextField>(TextStyle{bodySize, Font::Regular, palette.text, anchor::right});
    field.placeholder = std::move(placeholder);
    field.maxLength = maxLength;
    field.caretColor = palette.selection;
    return field;
}

ColorPicker& colorPicker(Element parent, std::string name) {
    return sized(area(parent, std::move(name)), {fieldSize.x, 3 * leastHeight}).add<ColorPicker>();
}

ScrollView& scrollList(Element parent, std::string name, Side start, float spacing) {
    ScrollView& view = scrollView(parent, std::move(name), start);
    view.content().add<Stack>(start, LayoutStyle{.spacing = spacing, .padding = 6, .hugs = true});
    return view;
}

ScrollView& scrollGrid(Element parent, std::string name, Vec2 cell, float spacing) {
    ScrollView& view = scrollView(parent, std::move(name), Side::Top);
    view.content().add<Grid>(cell, LayoutStyle{.spacing = spacing, .padding = 6, .align = 0.5f, .hugs = true});
    return view;
}

PageSlider& pageSlider(Element parent, std::string name, bool withDots) {
    PageSlider& slider = area(parent, std::move(name)).add<PageSlider>();
    // Without tabs, only the arrow keys can turn its pages from the keyboard.
    slider.takesFocus = withDots;
    // The dots refer to the slider and are placed below it in the tree, so they belong to the same
    // control.
    if (withDots) dock(area(slider, "dots"), Side::Bottom, 6, 7).add<PageDots>(slider);
    return slider;
}

}  // namespace qv::kit
