// The buttons and controls that the customisation menu's pages are made of.
#pragma once

#include "scenes/kit/kit.h"

namespace qv {

/// Makes a CustomizeBtn_Input.
Template customizeTabButton();
/// Makes a CustomizeItemBtn_Input, for a row that it shares with the other parts.
Template customizeItemButton();

struct PaintControls {
    ColorPicker& picker;
    Slider& finish;
};
/// Fills a page with ready-made colours, a picker, and one more slider under that caption.
PaintControls paintControls(Node& page, Text finishCaption, const kit::Action& changed);
/// For a row: a cell of a plate's number, with a field of `digits` figures (one letter for 0) of `height` and its
/// caption under it. The three-figure cell takes `wideShare` of a narrow one's room.
TextField& plateNumberField(Node& row, std::string name, Text caption, int digits, float height, float wideShare);
/// For a row: a captioned slider with a label for its value.
Slider& axleSlider(Node& row, std::string name, Text caption, const SliderRange& range, kit::Action changed);

}  // namespace qv
