// What several panels of the accessories menu are made of.
#include "scenes/garage/cards/card_faces.h"
#include "scenes/garage/cards/card_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

}  // namespace

// The pivot lies grip units in from the outer edge, on the left or the right, and at the bottom.
// The height is relative to the parent, so with the bottom fixed at 0 the -topBarHeight comes off
// the top and leaves the bar free. The width is set before returning because stepSlider reads it.
Node& sidePanel(Node& menu, std::string name, Side side, float width, float grip) {
    Node& panel = kit::dock(kit::panel(menu, std::move(name)), side, width);
    Rect& rect = rectOf(panel).setPivot({side == Side::Left ? grip / width : 1 - grip / width, 0});
    rect.setPosition(Vec2(0));
    rect.setSize({width, -topBarHeight});
    panel.add<Stack>(Side::Top, LayoutStyle{.spacing = 6, .padding = 6});
    return panel;
}

// Needs at least one step, since it divides by their number and takes the first one's icon. Values
// are whole numbers from 0 to count - 1.
Slider& stepSlider(Node& column, std::string name, const std::vector<kit::Option>& steps) {
    constexpr float height = 36, iconSize = 21;
    const float count = float(steps.size());
    Node& node = kit::sized(kit::area(column, std::move(name)), {0, height});
    node.add<Image>(Sprite::rounded(kit::controlRadius), palette.sunken);
    auto& slider = node.add<Slider>(SliderRange{0, count - 1, true}, Side::Right);

    Node& row = kit::row(node, "steps", {.spacing = 0});
    for (float value = 0; const kit::Option& step : steps) {
        Node& button = kit::grow(kit::sized(kit::area(row, step.name), Vec2(0)));
        // Each button copies the value of its own turn of the loop; a reference would leave all of
        // them with the final count.
        button.add<Button>().clicked.connect([&slider, value] {
            // The chosen step answers too: its list may have been narrowed since.
            slider.setValueQuietly(value);
            slider.changed();
        });
        kit::icon(button, "icon", step.icon, iconSize).setColor(palette.faintText);
        ++value;
    }

    Node& track = kit::area(node, "track");
    // The track runs from the middle of the first step to the middle of the last. With 6 steps it
    // spans 1/12 to 11/12, so value 2 falls at 5/12, the centre of the third step.
    rectOf(track).setAnchors({0.5f / count, 0}, {1 - 0.5f / count, 1});
    // The 12 is the column's padding of 6 on both sides. The width is taken from the column
    // because this new node has been given a width of 0 and waits for the layout.
    const float stepWidth = (rectOf(column).size().x - 12) / count;
    Image& handle = kit::image(track, "handle", Sprite::rounded(kit::controlRadius - 2), palette.selection);
    slider.handle = kit::sized(handle, {stepWidth - 4, height - 4}).rect();
    kit::icon(handle, "icon", steps.front().icon, iconSize).setColor(palette.ink);
    return slider;
}

std::vector<kit::Option> statSteps() {
    std::vector<kit::Option> steps;
    steps.reserve(allUpgradeTypes.size());
    // The stat's number is the index into statIcons, so both must keep the same order; a number
    // beyond the icons throws.
    for (const CardsUpgradeType stat : allUpgradeTypes)
        steps.push_back({std::string(nameOf(stat)), {}, statIcons.at(int(stat))});
    return steps;
}

// Cards without a stat use their own text. For the others the sentence is built, and only weight
// is said to become less, because there a lower value is the improvement. The format {:g} drops
// needless zeros: 10 is written as 10 and 12.5 as 12.5.
std::string describe(const Card& card) {
    if (!card.stat) return card.description;
    constexpr std::array stats{"قدرت موتور", "حداکثر سرعت", "قدرت ترمز", "وزن بدنه"};
    return fmt::format("{} را {:g} درصد {} می‌کند.", stats.at(int(*card.stat)), card.percent,
                       card.stat == CardsUpgradeType::Weight ? "کمتر" : "بیشتر");
}

void paintWhole(Button& button, Color background) {
    kit::paint(button, background, palette.ink);
    for (Label* label : button.node().allBelow<Label>()) label->setColor(palette.ink);
}

// The empty and the installed look both lie in the same frame, and the widget holds a pointer to
// each. The caller decides the size and position of the frame.
LavazemiInstalledCardBtnInput& cardPlace(Node& node, Node& frame) {
    constexpr float radius = 8;
    auto& place = node.add<LavazemiInstalledCardBtnInput>();
    node.add<Button>().clicked.connect([&place] { place.InstalledCardBtn_Click(); });
    frame.add<Image>(Sprite::rounded(radius), palette.sunken);
    frame.add<Image>(Sprite::outline(radius, 1), withAlpha(palette.text, 0.2f));
    place.EmptyCard = kit::area(frame, "empty");
    place.InstalledCard = smallCardFace(frame, "card");
    // The outline is 2 larger on every side and its radius grows by 2 as well, so its corners run
    // parallel to those of the frame.
    place.ActiveState =
        kit::stretch(kit::image(frame, "selected", Sprite::outline(radius + 2, 2), palette.selection), -2).node();
    return place;
}

}  // namespace qv
