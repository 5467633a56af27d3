// Buttons, singly and in rows.
#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/placing.h"

namespace qv::kit {

/// A screen has one Primary button: its main action.
enum Look { Secondary, Primary, Danger, Ghost };

using Action = std::function<void()>;

struct ButtonSpec {
    std::string name;
    Icon icon;
    Text text;
    Action action;
    Look look = Secondary;
};

/// 140 wide until it is placed. It has an "icon" unless that is empty, and a "label".
Button& button(Element parent, ButtonSpec spec);
/// Square, with an icon alone.
Button& iconButton(Element parent, std::string name, Icon icon, Action action = {}, Look look = Secondary);
/// A card that is tapped as a whole; its content is the caller's.
Button& cardButton(Element parent, std::string name, Action action = {});
/// Buttons of equal width, the first at the right, in a row named "buttons". Outside a column, it lies along the
/// parent's bottom.
Node& buttonRow(Element parent, std::vector<ButtonSpec> buttons);

/// The label of a button, for a caption that changes.
Label& labelOf(const Button& button);
/// Colours a button's background, and its icon and label.
void paint(Button& button, Color background, Color content);
/// The hidden turquoise outline "selected" round a card, for the rules to show.
Node& selectionFrame(Element parent);

}  // namespace qv::kit
