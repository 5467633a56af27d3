/*
 * Builds tappable nodes in two kinds. Those from button() carry a Caption that arranges an icon
 * and a label, while a cardButton() is a bare card without one. paint() serves both, and labelOf()
 * only the first kind.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/displays.h"

namespace qv::kit {
namespace {

Button& tappable(Node& node, Action action) {
    Button& button = node.add<Button>();
    // An empty action is not connected, so a button made without one stays silent until its owner
    // connects to `clicked`.
    if (action) button.clicked.connect(std::move(action));
    return button;
}

}  // namespace

Button& button(Element parent, ButtonSpec spec) {
    const Palette& palette = paletteOf(parent.node);
    Node& node = sized(area(parent, std::move(spec.name)), {140, controlHeight});
    // A ghost has no sheen or hairline, but it still needs an Image, since paint() colours the one
    // it finds.
    spec.look == Ghost ? node.add<Image>(Sprite::rounded(controlRadius)) : surface(node, Color(1), controlRadius);
    Button& button = tappable(node, std::move(spec.action));

    Caption& caption = node.add<Caption>();
    if (spec.icon) caption.picture = icon(node, "icon", spec.icon).rect();
    caption.label = label(node, "label", std::move(spec.text)).setBold();

    // Indexed by Look, so the order must follow the enum: Secondary, Primary, Danger, Ghost.
    const Color backgrounds[] = {palette.raised, palette.accent, palette.bad, Color(0)};
    paint(button, backgrounds[spec.look], spec.look == Primary ? palette.ink : palette.text);
    return button;
}

Button& iconButton(Element parent, std::string name, Icon icon, Action action, Look look) {
    return sized(button(parent, {std::move(name), icon, {}, std::move(action), look}), Vec2(controlHeight));
}

Button& cardButton(Element parent, std::string name, Action action) {
    return tappable(card(parent, std::move(name)), std::move(action));
}

Node& buttonRow(Element parent, std::vector<ButtonSpec> buttons) {
    Node& line = dock(row(parent, "buttons"), Side::Bottom, controlHeight, margin);
    for (ButtonSpec& spec : buttons) grow(button(line, std::move(spec)));
    return line;
}

Label& labelOf(const Button& button) {
    return *button.node().get<Caption>()->label;
}

void paint(Button& button, Color background, Color content) {
    button.node().get<Image>()->setColor(background);
    const Caption* caption = button.node().get<Caption>();
    // A card button ends here, with only its background coloured.
    if (!caption) return;
    caption->label->setColor(content);
    if (caption->picture) caption->picture->node().get<Label>()->setColor(content);
}

Node& selectionFrame(Element parent) {
    const Color color = paletteOf(parent.node).selection;
    Node& frame = image(parent, "selected", Sprite::rounded(controlRadius), withAlpha(color, 0.08f)).node();
    frame.add<Image>(Sprite::outline(controlRadius, 2), color);
    // Keeps the frame from becoming one more item in the layout of a card that has a stack.
    rectOf(frame).ignoresLayout = true;
    frame.hide();
    return frame;
}

}  // namespace qv::kit
