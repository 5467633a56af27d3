/*
 * Builds what a screen shows out of areas, images and labels, coloured from the palette that
 * applies at the parent or node. The text functions share one helper that fits a label to the line
 * it stands in, and the framed pieces share surface(). Several functions return an inner part, so
 * other code finds the rest through the tree: frameOf() goes up one parent, and partsOfDialog()
 * searches by name and type. Changing how nodes are nested here therefore affects callers too.
 * Caption and Pill do their own arranging, after the content is measured.
 */
#include "scenes/kit/displays.h"

#include "scenes/kit/icons.h"

namespace qv::kit {
namespace {

/// Surfaces are lit from above.
constexpr Gradient sheen{Color(1), {0.84f, 0.82f, 0.84f, 1}};

Label& text(Element parent, std::string name, Text text, const TextStyle& style) {
    Label& label = area(parent, std::move(name)).add<Label>(std::move(text), style);
    // In a column the label fits its height to the text, in a row its width. The parent's stack
    // must exist before the text is made, or the label does not hug.
    if (const Stack* line = parent.node.get<Stack>()) label.hug(line->axis() ? Label::Hug::Height : Label::Hug::Width);
    return label;
}

/// Keeps its node as wide as its label needs, and at least round.
class Pill : public Widget {
public:
    // Without text it is a dot of 11. Otherwise it is 18 high and at least as wide: a text 5 wide
    // gives 18 by 18, one 20 wide gives 30 by 18.
    void arrange() override {
        constexpr float dot = 11, height = 18, padding = 10;
        const float width = node().get<Label>()->measure().x;
        rect().setSize(width == 0 ? Vec2(dot) : Vec2(std::max(width + padding, height), height));
    }
};

}  // namespace

Image& backdrop(Element parent, std::string name) {
    const Palette& palette = paletteOf(parent.node);
    Image& fill = image(parent, std::move(name));
    fill.gradient = {withAlpha(glm::mix(palette.backdrop, palette.raised, 0.55f), 1), palette.backdrop};
    fill.blocksInput = true;
    return fill;
}

Group& shade(Element parent, std::string name) {
    Image& fill = image(parent, std::move(name), {}, paletteOf(parent.node).shade);
    fill.blocksInput = true;
    return fill.node().add<Group>();
}

Image& surface(Node& node, Color color, float radius) {
    // The background is added before the outline, because paint() and dialog() later reach it as
    // the node's Image.
    Image& fill = node.add<Image>(Sprite::rounded(radius), color);
    fill.gradient = sheen;
    node.add<Image>(Sprite::outline(radius, 1), paletteOf(node).edge).gradient.to.a = 0.4f;
    return fill;
}

Node& panel(Element parent, std::string name) {
    Node& node = area(parent, std::move(name));
    surface(node, paletteOf(node).panel, panelRadius).blocksInput = true;
    return node;
}

Node& card(Element parent, std::string name) {
    Node& node = area(parent, std::move(name));
    surface(node, withAlpha(paletteOf(node).raised, 0.6f), controlRadius);
    return node;
}

Node& dialog(Element parent, std::string name, Text heading, float width) {
    Node& root = area(parent, std::move(name));
    shade(root, "shade");
    Node& box = sized(panel(root, "panel"), {width, 0});
    // A panel is translucent; a dialog must be opaque to be read over the shade.
    box.get<Image>()->setAlpha(1);
    box.add<Group>();
    // The stack comes before the title, so that texts in the dialog hug their height, and it makes
    // up the panel's height, which starts at 0.
    box.add<Stack>(Side::Top, LayoutStyle{.spacing = 12, .padding = {20, margin, 20, 20}, .hugs = true});
    sized(title(box, "title", std::move(heading)), {0, 32});
    sized(image(box, "rule", Sprite::circle(), paletteOf(box).accent), {44, 3});
    return box;
}

// Takes only a panel that dialog() returned and that still has its parent. It relies on the name
// "shade", on the Group of the panel, and on the title being the first label below it, so nothing
// with a label may be put before the title.
DialogParts partsOfDialog(Node& panel) {
    Node& root = *panel.parent();
    return {root, *root.find("shade")->get<Group>(), *panel.get<Group>(), *panel.findBelow<Label>()};
}

Label& title(Element parent, std::string name, Text content) {
    return text(parent, std::move(name), std::move(content), {titleSize, Font::Bold, paletteOf(parent.node).text});
}

Label& label(Element parent, std::string name, Text content) {
    return text(parent, std::move(name), std::move(content), {bodySize, Font::Regular, paletteOf(parent.node).text});
}

Label& note(Element parent, std::string name, Text content) {
    return text(parent, std::move(name), std::move(content),
                {smallSize, Font::Regular, paletteOf(parent.node).faintText});
}

Label& icon(Element parent, std::string name, Icon icon, float size) {
    Label& picture = sized(label(parent, std::move(name)).setSize(size), Vec2(size));
    picture.setIcon(icon);
    return picture;
}

Image& image(Element parent, std::string name, const Sprite& sprite, Color color) {
    Image& picture = area(parent, std::move(name)).add<Image>(sprite, color);
    // A sprite without a border keeps its proportions; one with a border may be stretched to its
    // rectangle.
    if (sprite.border() == 0) picture.fit = Fit::Contain;
    return picture;
}

Sprite coinSprite() {
    return Sprite::svg("pictures/coin.svg");
}

Label& priceTag(Element parent, std::string name, Text amount) {
    Node& tag = sized(area(parent, std::move(name)), {120, 30});
    tag.add<Image>(Sprite::circle(), paletteOf(tag).sunken);
    Caption& caption = tag.add<Caption>();
    caption.picture = sized(image(tag, "coin", coinSprite()), Vec2(21)).rect();
    caption.label = label(tag, "amount", std::move(amount)).setBold().setColor(paletteOf(tag).gold);
    // The label is a direct child of the tag, which frameOf() depends on.
    return *caption.label;
}

Image& progressBar(Element parent, std::string name) {
    const Palette& palette = paletteOf(parent.node);
    Node& bar = sized(area(parent, std::move(name)), {200, 12});
    bar.add<Image>(Sprite::circle(), palette.sunken);
    bar.add<Image>(Sprite::ring(1), palette.edge);
    Image& fill = stretch(image(bar, "fill", Sprite::circle(), palette.accent), 2);
    // Like the text it sits in, a bar reads from the right: it grows leftward, brightest at its leading end.
    fill.fillStyle = Fill::FromRight;
    fill.gradient = {Color(1), {1, 0.72f, 0.72f, 1}, true};
    // Starts empty; the owner sets the fill as progress is made.
    fill.setFill(0);
    return fill;
}

ValueChange valueChange(Element parent, std::string name, float size) {
    const Palette& palette = paletteOf(parent.node);
    Node& line = row(parent, std::move(name), {.spacing = 3, .hugs = true});
    Label& before = label(line, "before").setSize(size);
    // The arrow and the new value share a row of their own, so that hiding one node removes both.
    Node& change = row(line, "change", {.spacing = 3, .hugs = true});
    icon(change, "arrow", icons::towards, size).setColor(palette.faintText);
    Label& after = label(change, "after").setSize(size).setBold().setColor(palette.good);
    return {before, after, change};
}

Label& badge(Element parent, std::string name, Text content) {
    // The size of 0 is a placeholder, as Pill sets the real one from the label on this same node.
    Node& node = place(area(parent, std::move(name)), anchor::topLeft, {4, -4}, Vec2(0));
    rectOf(node).ignoresLayout = true;
    node.add<Image>(Sprite::circle(), paletteOf(node).bad);
    Label& count = node.add<Label>(std::move(content), TextStyle{11, Font::Bold});
    node.add<Pill>();
    return count;
}

void Caption::arrange() {
    constexpr float spacing = 6, padding = 8;
    const Vec2 room = rect().extent() - Vec2(2 * padding, 0);
    const float wanted = label && label->node().isShown() ? label->measure().x : 0;
    const float pictureWidth = picture && picture->node().isShown() ? picture->size().x : 0;
    const float taken = pictureWidth > 0 && wanted > 0 ? pictureWidth + spacing : pictureWidth;
    // The picture keeps its size and the label gets what is left, never less than 0. In a
    // rectangle 140 wide, the room is 124. With a picture of 22 and a text of 60, 28 are taken and
    // the text fits whole; a text of 200 is cut to 96.
    const float width = glm::clamp(room.x - taken, 0.f, wanted);
    const float side = trailing ? -1 : 1;
    // Both are placed by their centres, so that the pair is centred as one. With that picture of
    // 22 and text of 60, the picture's centre is at 33 and the label's at -14: the label spans -44
    // to 16 and the picture 22 to 44, with the spacing of 6 between. Trailing mirrors this.
    if (picture) picture->place(anchor::center, {side * (width + taken - pictureWidth) / 2, 0}, picture->size());
    if (label) label->rect().place(anchor::center, {-side * taken / 2, 0}, {width, room.y});
}

}  // namespace qv::kit
