// What the player sets: sliders, switches, choices, fields and colours; and what scrolls.
#pragma once

#include "engine/ui/color_picker.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_slider.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/buttons.h"

namespace qv::kit {

/// A switch that a tap turns on and off.
class Toggle : public Widget {
public:
    Toggle();

    bool isOn() const { return on_; }
    /// Does not fire `changed`.
    void setOn(bool on) { on_ = on; }
    Signal<bool> changed;

    void draw(Painter& painter) override;

private:
    bool on_ = false;
    float travel_ = 0;  ///< Of the knob: 0 off, 1 on.
    Seconds drawnAt_{0};
};

struct Option {
    std::string name;
    Text text;
    Icon icon;
};

/// A row of buttons of which one is chosen; the first is at the right.
class Choice : public Widget {
public:
    enum class Style { Segments, Tabs };

    Choice(std::vector<Option> options, Style style);

    int selected() const { return selected_; }
    /// Does not fire `chosen`. With any other number than an option's, none is selected.
    void select(int index);
    /// Fires for each tap on an option, also on the selected one.
    Signal<int> chosen;
    Button& button(int index) const { return *buttons_.at(index); }

private:
    std::vector<Ref<Button>> buttons_;
    std::vector<Ref<Node>> underlines_;
    int selected_ = 0;
};

Slider& slider(Element parent, std::string name, const SliderRange& range = {}, Side start = Side::Left);
Toggle& toggle(Element parent, std::string name, bool on = false);
Choice& options(Element parent, std::string name, std::vector<Option> options);
Choice& tabs(Element parent, std::string name, std::vector<Option> options);
TextField& textField(Element parent, std::string name, Text placeholder = {}, int maxLength = 32);
ColorPicker& colorPicker(Element parent, std::string name);

/// Its `content()` is a column, or a row from that side, that grows with its items.
ScrollView& scrollList(Element parent, std::string name, Side start = Side::Top, float spacing = gap);
/// Its `content()` is a grid that grows downward.
ScrollView& scrollGrid(Element parent, std::string name, Vec2 cell, float spacing = gap);
/// With a dot for each page along its bottom, unless tabs already show which it is on.
PageSlider& pageSlider(Element parent, std::string name, bool withDots = true);

}  // namespace qv::kit
