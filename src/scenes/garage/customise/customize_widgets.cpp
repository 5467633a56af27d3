/*
 * Makes the tab and part buttons as templates, and the pages' sliders, swatches and plate fields
 * as finished controls. A template fills each new node, gives the component on it references to
 * its parts and sends taps to that component; icons, names and amounts are left blank for later.
 * The control builders put their elements into a row or page of the caller's and return references
 * to them, which the menu keeps to reach the values. Those that take an action connect it once the
 * control is built.
 */
#include "scenes/garage/customise/customize_widgets.h"

#include "garage/customise/customize_buttons.h"
#include "scenes/garage/car_widgets.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
// Written as 0xRRGGBB and turned into colours by rgb().
constexpr std::array readyColors{0xf4f4f0, 0xaeb4bd, 0x4a505a, 0x15171b, 0x7a1420, 0xd81f26, 0xf2711c, 0xf7c51e,
                                 0x8fd122, 0x14753c, 0x19b8b0, 0x3d9bf0, 0x17359c, 0x7035c4, 0xf0609e};

/// A button whose background is a picture that the rules change.
Image& pictureButton(Node& node, kit::Action action) {
    Image& background = node.add<Image>();
    node.add<Button>().clicked.connect(std::move(action));
    return background;
}

void addSwatches(Node& page, ColorPicker& picker) {
    Node& row = kit::dock(kit::row(page, "colors", {.spacing = 0}), Side::Top, 36, {8, 4});
    for (int index = 0; const int code : readyColors) {
        // The cells have no gap between them and the button fills its whole cell, while the paint
        // is inset by 3 and 6. The area to tap is thus larger than the colour seen.
        Node& swatch = kit::grow(kit::area(row, fmt::format("color{}", index++)));
        swatch.add<Image>(Sprite::rounded(kit::controlRadius), Color(0));
        // The tap goes through the picker, so its sliders and the chosen swatch do not hold two
        // different colours.
        swatch.add<Button>().clicked.connect([&picker, code] { picker.setColor(rgb(code)); });
        kit::surface(kit::stretch(kit::area(swatch, "paint"), {3, 6}), rgb(code), 7);
    }
}

void captionAbove(kit::Element slider, Text caption) {
    // The negative margin lifts the caption 13 units above the slider's top edge, so whoever
    // places the slider has to leave room there.
    kit::dock(kit::note(slider, "caption", std::move(caption)), Side::Top, 18, {0, -13}).setSize(11);
}

}  // namespace

Template customizeTabButton() {
    // The backgrounds are made once and copied into the lambda, which outlives this call, so each
    // tab made from the template uses the same two pictures.
    const Sprite normal = tileBackground("#2b384d", "#1c2636"), selected = tileBackground("#1fb5a6", "#0d6660");
    return {
        "tab", [=](Node& node) {
            auto& tab = node.add<CustomizeBtn_Input>();
            tab.NormalMode_Bg = normal;
            tab.SlectedMode_Bg = selected;
            tab._CustomizeBgImage = pictureButton(node, [&tab] { tab.CustomizeTabs_BtnClick(); });
            tab._CustomizeIcon = kit::place(kit::icon(node, "icon", {}, 25), anchor::center, {0, 9}, Vec2(25));
            tab._CustomizeText = kit::dock(kit::label(node, "name"), Side::Bottom, 18, {2, 4}).setSize(11).setBold();
        }};
}

Template customizeItemButton() {
    const Sprite owned = tileBackground("#4a5b78", "#232f42"), saved = tileBackground("#b9741f", "#3a2410"),
                 locked = tileBackground("#2b3547", "#131a26"), coin = kit::coinSprite();
    return {
        "item", [=](Node& node) {
            auto& item = kit::grow(node).add<CustomizeItemBtn_Input>();
            item.DefaultBgSprite = owned;
            item.ActiveBgSprite = saved;
            item.LockBgSprite = locked;
            item.BG_Image = pictureButton(node, [&item] { item.CustomizeItem_BtnClick(); });
            item.Item_Icon = kit::stretch(kit::image(node, "icon"), {4, 3, 4, 19});
            item.ItemTexture_Icon = kit::stretch(kit::image(node, "plate"), {6, 5, 6, 19});
            // The plate picture lies over nearly the same area as the icon, so it starts hidden
            // and only the icon shows.
            item.ItemTexture_Icon->node().hide();
            item.ItemNumber_txt = kit::pin(kit::label(node, "number"), anchor::topRight, {-4, -3}, Vec2(20)).setBold();

            Node& foot = kit::dock(kit::area(node, "foot"), Side::Bottom, 18, 2);
            item.priceTag = kit::area(foot, "price");
            auto& caption = item.priceTag->add<kit::Caption>();
            caption.picture = kit::sized(kit::image(*item.priceTag, "coin", coin), Vec2(13)).rect();
            // The one label goes to two holders: the caption, beside its coin, and the item, which
            // has the price text to set.
            item.Price_Txt = caption.label = kit::note(*item.priceTag, "amount").setBold().setColor(palette.gold);
            // Shares the foot with the price tag, so the two overlap unless one is hidden.
            item.savedMark = kit::icon(foot, "saved", icons::check, 16).node();

            item.BorderFlow = kit::selectionFrame(node);
            Image& marker = kit::image(node, "marker", Sprite::circle(), palette.selection);
            item.Active_State = kit::place(marker, anchor::top, {0, -1}, {26, 4}).node();
        }};
}

PaintControls paintControls(Node& page, Text finishCaption, const kit::Action& changed) {
    // This row and the swatches take 36 units each. On a page 96 high that leaves 24, less the
    // margins, for the captions that rise 13 above the sliders.
    Node& row = kit::dock(kit::row(page, "mixer", {.spacing = 6}), Side::Bottom, 36, {8, 3});
    // Three shares against the single one of the finish slider, so the picker's three sliders and
    // that one come out about equally wide.
    ColorPicker& picker = kit::grow(kit::sized(kit::colorPicker(row, "picker"), Vec2(0)), 3);
    picker.node().get<Stack>()->start = Side::Right;
    // The sliders are found by the names that kit::colorPicker gives them, and the results are
    // used unchecked, so the names have to match.
    captionAbove(*picker.node().find("hue"), "رنگ");
    captionAbove(*picker.node().find("saturation"), "غلظت");
    captionAbove(*picker.node().find("brightness"), "روشنایی");
    Slider& finish = kit::grow(kit::slider(row, "finish"));
    captionAbove(finish, std::move(finishCaption));
    addSwatches(page, picker);
    picker.changed.connect(changed);
    finish.changed.connect(changed);
    return {picker, finish};
}

TextField& plateNumberField(Node& row, std::string name, Text caption, int digits, float height, float wideShare) {
    Node& cell = kit::grow(kit::area(row, std::move(name)), digits == 3 ? wideShare : 1);
    kit::dock(kit::note(cell, "caption", std::move(caption)), Side::Bottom, 16).setSize(10);
    // A letter field comes with 0 digits but still needs room for one character: 0 gives "-", 2
    // gives "--" and 3 gives "---".
    const int length = std::max(digits, 1);
    TextField& input = kit::dock(kit::textField(cell, "field", std::string(length, '-'), length), Side::Top, height);
    input.digitsOnly = digits > 0;
    input.padding = 2;
    input.style = {18, Font::Bold, kit::paletteOf(row).text};
    return input;
}

Slider& axleSlider(Node& row, std::string name, Text caption, const SliderRange& range, kit::Action changed) {
    Node& card = kit::grow(kit::card(row, std::move(name)));
    kit::dock(kit::label(card, "caption", std::move(caption)), Side::Top, 24, {18, 10})
        .setBold()
        .setAlignment(anchor::right);
    Slider& slider = kit::dock(kit::slider(card, "slider", range), Side::Bottom, 36, 8);
    // A child of the slider, but raised 26 units above its top edge into the caption's line. The
    // caption is aligned right and the value left, so they keep apart.
    Label& value = kit::pin(kit::label(slider, "value"), anchor::topLeft, {10, 26}, {60, 24});
    value.setSize(18).setBold().setColor(palette.selection).setAlignment(anchor::left);
    slider.changed.connect(std::move(changed));
    return slider;
}

}  // namespace qv
