/*
 * Builds the name plate, the stats panel and the car buttons of the legacy menus. The panels store
 * refs to their widgets in structures of the caller, and the button templates store them in a
 * component on the button's own node; pictures and most texts start empty and are filled through
 * those refs. Both templates begin with the shared carTile, hide the parts they do not want, and
 * pass a click on to their component.
 */
#include "scenes/legacy/legacy_car_panels.h"

#include "legacy/menu/legacy_car_buttons.h"
#include "scenes/garage/car_widgets.h"

namespace qv {
namespace {

// One row of the stats panel: the name goes to the node, the title to the screen.
struct Stat {
    std::string name;
    Icon icon;
    Text title;
};

// A notice over the whole tile, hidden from the start. A tile can hold several of them in the same
// place, so they are meant to be shown one at a time.
Node& vacancy(Node& tile, std::string name, Icon icon, Color color, Text caption) {
    Node& node = kit::area(tile, std::move(name));
    // Raised by 9 from the middle, to make room for the caption along the bottom.
    kit::place(kit::icon(node, "icon", icon, 24), anchor::center, {0, 9}, Vec2(24)).setColor(color);
    kit::dock(kit::note(node, "caption", std::move(caption)), Side::Bottom, 20, 4);
    node.hide();
    return node;
}

}  // namespace

Node& carNamePanel(Node& parent, std::string name, CarHeader& header) {
    Node& plate = kit::card(parent, std::move(name));
    // Relies on the card having its Image on its own node.
    plate.get<Image>()->setColor(kit::paletteOf(parent).panel);
    fillCarHeader(plate, header);
    return plate;
}

// Works on any plate, so a header can also be put on one that carNamePanel did not make. The texts
// start 44 from the right, past the logo that ends at 38.
void fillCarHeader(Node& plate, CarHeader& header) {
    header.logo = kit::pin(kit::image(plate, "logo", TexturePtr()), anchor::right, {-8, 0}, Vec2(30));
    header.classIcon = kit::pin(kit::image(plate, "class", TexturePtr()), anchor::left, {8, 0}, Vec2(24));
    header.company =
        kit::pin(kit::note(plate, "maker"), anchor::topRight, {-44, -5}, {100, 18}).setAlignment(anchor::right);
    header.name = kit::pin(kit::title(plate, "model"), anchor::bottomRight, {-44, 4}, {100, 26})
                      .setSize(17)
                      .setAlignment(anchor::right);
    // The label exists so that the ref has something to point to, but it has no size and is
    // hidden: the class is shown by its icon.
    header.className = kit::pin(kit::note(plate, "className"), anchor::bottomLeft, {36, 6}, {0, 0});
    header.className->node().hide();
}

Node& carStatsPanel(Node& parent, Vec2 size, CarStatBars& bars) {
    Node& panel = kit::sized(kit::panel(parent, "info"), size);
    constexpr float rowHeight = 30, spacing = 4, padding = 10;
    // The height adds up to 4 * 30 + 3 * 4 + 2 * 10 = 152, so the size passed in should be at
    // least that high.
    Node& column = kit::dock(kit::column(panel, "stats", {.spacing = spacing, .padding = {12, padding}}), Side::Top,
                             4 * rowHeight + 3 * spacing + 2 * padding);
    const kit::Palette& palette = kit::paletteOf(parent);
    const Stat stats[] = {{"power", icons::engine, "گشتاور موتور"},
                          {"speed", icons::speed, "سرعت"},
                          {"brake", icons::brake, "ترمز"},
                          {"steer", icons::steering, "فرمان‌پذیری"}};
    // Addresses of the caller's refs, in the same order as the stats above; the three tables must
    // change together. The null marks steering, which gets a slider in place of a bar.
    Ref<Image>* fills[] = {&bars.enginePower, &bars.engineSpeed, &bars.brake, nullptr};
    Ref<Label>* values[] = {&bars.enginePowerValue, &bars.engineSpeedValue, &bars.brakeValue, &bars.steerValue};
    for (int i = 0; i < 4; ++i) {
        Node& row = kit::sized(kit::area(column, stats[i].name), {0, rowHeight});
        // The line's 18 leaves 12 of the row's 30. A bar fills that with 6 and margins of 3, the
        // slider with 10 and margins of 1.
        Node& line = kit::dock(kit::row(row, "line", {.spacing = 4}), Side::Top, 18);
        kit::icon(line, "icon", stats[i].icon, 14).setColor(palette.selection);
        kit::grow(kit::note(line, "title", stats[i].title)).setSize(11).setAlignment(anchor::right);
        *values[i] = kit::label(line, "value").setSize(11).setBold();
        if (fills[i]) {
            Image& fill = kit::progressBar(row, "bar");
            kit::dock(kit::frameOf(fill), Side::Bottom, 6, {0, 3});
            *fills[i] = fill;
        } else {
            // Its knob stands further from the start the less the steering helps.
            bars.steer = kit::dock(kit::slider(row, "bar", {-1, 0}), Side::Bottom, 10, {0, 1});
            // The slider only displays a value here, so the player must not be able to drag it.
            bars.steer->rect().node().getOrAdd<Group>().takesInput = false;
        }
    }
    return panel;
}

Button& backButton(Node& menu, kit::Action action) {
    Button& back = kit::iconButton(menu, "back", icons::back, std::move(action));
    // Escape does the same as a press, so a menu should have just one such button in use at a
    // time.
    back.bindKey(Key::Escape);
    return back;
}

Template myCarButton() {
    // Made once and copied into the recipe, so it is not made again for every tile. The first
    // colour repeats the raised one of legacyPalette, so a change there has to be made here and in
    // carShopButton as well.
    const Sprite background = tileBackground("#40305c", "#1a1228");
    return {"car", [background](Node& node) {
                const kit::Palette& palette = kit::paletteOf(node);
                const CarTile tile = carTile(node);
                tile.background.setSprite(background);
                tile.classBadge.node().hide();
                tile.name.node().hide();
                auto& button = node.add<MyCarBtn_Input>();
                button.CarIcon = tile.picture;
                button.Cars_Border = tile.frame;
                button.ActiveCar_Object = tile.marker;
                // Hidden until the component shows it through the ref, like the two notices below.
                button.ActiveCar_Object->hide();
                button.NewCar_Object = vacancy(node, "empty", icons::plus, palette.faintText, "جایگاه خالی");
                button.Locked_Object = vacancy(node, "lock", icons::lock, palette.gold, "خرید جایگاه");
                // The component sits on the tile's node, above the button that calls it, so the
                // reference holds as long as the tile does.
                tile.button.clicked.connect([&button] { button.MyCarBtn_Click(); });
            }};
}

Template carShopButton() {
    const Sprite background = tileBackground("#40305c", "#1a1228");
    return {"car", [background](Node& node) {
                const CarTile tile = carTile(node);
                tile.background.setSprite(background);
                tile.classBadge.node().hide();
                tile.name.node().hide();
                // The shop has no use for the marker and keeps no ref to it, so it stays hidden.
                tile.marker.hide();
                auto& button = node.add<CarShopBtn_Input>();
                button._CarImage = tile.picture;
                button.Cars_Border = tile.frame;
                // Left showing when the tile is built, unlike the marks of myCarButton.
                button.IsNew_Icon = kit::badge(node, "new", "جدید").node();
                tile.button.clicked.connect([&button] { button.CarShopBtn_Click(); });
            }};
}

}  // namespace qv
