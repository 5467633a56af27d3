/*
 * Draws the sprites and small widgets that the level pages share, and assembles the level menu
 * from those pages. `buildLevelSelection` adds one `MenuLevels_M` to the menu's node and hands it
 * to the four page builders, which fill in its fields; the pages start hidden and the navigator
 * holds them. It then registers the menus with their ways back and connects the signals that lead
 * into the selection. Tiles and circuits are written as SVG text and turned into sprites at run
 * time.
 */
#include "scenes/garage/levels/level_screens.h"

#include "art/circuits/circuit.h"

namespace qv {
namespace levelScreens {
namespace {

// Shared by the start button and the notes, so that a note covers exactly the button's place.
constexpr float startHeight = 42, startMargin = 10;

std::string hex(Color color) {
    // Rounds because the conversion to integers cuts off fractions: a channel of 0x2e that comes
    // back as 45.999 would otherwise be written as 2d. Alpha is dropped.
    const glm::ivec3 bytes(glm::round(Vec3(color) * 255.f));
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace

// The rectangle is inset by 0.6, half its stroke, so the line ends exactly at the picture's edge:
// 0.6 + 46.8 + 0.6 = 48. The gradient runs from y 10 to y 38, which leaves flat colour in the
// bands that hold the corners. Slicing keeps those corners in shape when the tile is stretched.
Sprite tile(Color top, Color bottom, Color edge) {
    constexpr auto svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
        <linearGradient id="shade" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="38">
        <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
        <rect x="0.6" y="0.6" width="46.8" height="46.8" rx="9.5" fill="url(#shade)" stroke="{}" stroke-width="1.2"/>
        </svg>)svg";
    return Sprite::fromSvg(fmt::format(svg, hex(top), hex(bottom), hex(edge))).sliced(kit::controlRadius + 1);
}

Sprite plainTile() {
    return tile(rgb(0x2e3c53), rgb(0x212c3e), rgb(0x3f4f69));
}

Sprite goldTile() {
    return tile(rgb(0x8a6416), rgb(0x4a3510), palette.gold);
}

Sprite doneTile() {
    return tile(rgb(0x1d4a42), rgb(0x17322f), rgb(0x2c7563));
}

Sprite circuitOutline(std::string_view circuit) {
    constexpr auto svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <g fill="none" stroke-linejoin="round"><polygon points="{0}" stroke="#0a0f17" stroke-width="8" opacity="0.6"/>
        <polygon points="{0}" fill="{1}" fill-opacity="0.16" stroke="{1}" stroke-width="3.6"/></g>
        <circle cx="{2:.1f}" cy="{3:.1f}" r="4.2" fill="#fff" stroke="#0a0f17" stroke-width="1.6"/></svg>)svg";
    const CircuitInfo& info = circuitInfo(circuit);
    // Outline points lie in a unit square with y upwards, while SVG counts y downwards, hence the
    // flip. The square becomes 6 to 94 on the 100-unit paper, so the 8-unit stroke has room at the
    // edges: (0.25, 0.75) lands on (28, 28).
    const auto onPaper = [](Vec2 point) { return Vec2(point.x, 1 - point.y) * 88.f + 6.f; };
    std::string points;
    for (const Vec2 point : info.outline) points += fmt::format("{:.1f},{:.1f} ", onPaper(point).x, onPaper(point).y);
    const Color color = info.setting == Setting::City     ? rgb(0x5fd4ff)
                        : info.setting == Setting::Desert ? rgb(0xffb45c)
                                                          : rgb(0x7be39a);
    // The white dot marks the first point, so the outline needs at least one.
    const Vec2 start = onPaper(info.outline.front());
    return Sprite::fromSvg(fmt::format(svg, points, hex(color), start.x, start.y));
}

void frame(Node& parent, float radius) {
    kit::image(parent, "frame", Sprite::outline(radius, radius / 3 + 1), withAlpha(palette.raised, 1));
}

Label& count(kit::Element parent, std::string name, Icon icon) {
    Node& pair = kit::row(parent, std::move(name), {.spacing = 3});
    kit::icon(pair, "icon", icon, 14).setColor(palette.faintText);
    return kit::note(pair, "number").setColor(palette.text);
}

// The tick's size is fixed here from `size`. Placing the disc at another size afterwards, as the
// map markers do with 16 and then 18, leaves the tick made for the first one.
Node& doneMark(kit::Element parent, std::string name, float size) {
    Image& disc = kit::sized(kit::image(parent, std::move(name), Sprite::circle(), palette.good), Vec2(size));
    kit::icon(disc, "tick", icons::check, size * 0.8f).setColor(palette.ink);
    return disc.node();
}

Opposition opposition(Node& panel, float top) {
    Node& line = kit::dock(kit::row(panel, "opposition", {.spacing = 6}), Side::Top, 24, {12, top, 12, 0});
    kit::note(line, "classCaption", "کلاس حریف");
    Image& badge = kit::sized(kit::image(line, "class"), {24, 24});
    kit::sized(kit::area(line, "gap"), {4, 0});
    kit::note(line, "difficultyCaption", "سختی");
    Image& bar = kit::progressBar(line, "difficulty");
    kit::grow(kit::frameOf(bar));
    return {badge, bar};
}

// Callers keep just the cost label. `buttonOf` finds the button again by walking up from it, so
// the label has to stay somewhere below the button.
Label& startButton(Node& panel, kit::Action start) {
    Button& button = kit::button(panel, {"go", icons::flag, "شروع", std::move(start), kit::Primary});
    kit::dock(button, Side::Bottom, startHeight, startMargin);
    kit::labelOf(button).setSize(18);
    Image& plate = kit::image(button, "cost", Sprite::circle(), withAlpha(palette.ink, 0.85f));
    kit::pin(plate, anchor::left, {8, 0}, {54, 26});
    auto& caption = plate.node().add<kit::Caption>();
    caption.picture = kit::icon(plate, "tire", icons::rim, 17).setColor(palette.selection).rect();
    caption.label = kit::label(plate, "tires").setSize(13).setBold();
    return *caption.label;
}

// Built visible and on top of the start button; the caller keeps the returned node to switch
// between them.
Node& startNote(Node& panel, std::string name, Icon icon, Text text, Color color) {
    Image& plate = kit::image(panel, std::move(name), Sprite::rounded(kit::controlRadius), palette.sunken);
    auto& caption = kit::dock(plate, Side::Bottom, startHeight, startMargin).node().add<kit::Caption>();
    caption.picture = kit::icon(plate, "icon", icon, 18).setColor(color).rect();
    caption.label = kit::label(plate, "text", std::move(text)).setSize(13).setColor(color);
    return plate.node();
}

}  // namespace levelScreens

void buildLevelSelection(GarageLayout& garage) {
    using namespace levelScreens;
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& menu = garage.addMenu("levels", 0);
    auto& levels = menu.add<MenuLevels_M>();
    // Set before the pages are built, because the story page's car strip reads `MGM_Script` while
    // it is being made.
    levels.MGM_Script = garage.hub;
    garage.hub.LevelsM_Script = levels;
    navigator.LevelsUI = menu;
    Image& backdrop = kit::backdrop(menu, "backdrop");
    backdrop.gradient = {rgb(0x24344f), rgb(0x0b111b)};
    navigator.SelectLevel_BGBlack = backdrop.node().add<Group>();
    navigator.SelectLevel_BGBlack->setAlpha(0);

    // Moves the sheet down by half the top bar, less 2 units, to centre it in the room that is
    // left: a bar of 60 would give an offset of -28, and negative y is down.
    const auto page = [&](std::string name, void (*build)(Node&, MenuLevels_M&)) -> Group& {
        Group& sheet =
            kit::place(kit::group(menu, std::move(name)), anchor::center, {0, 2 - topBarHeight / 2}, sheetSize);
        build(sheet.node(), levels);
        sheet.node().hide();
        return sheet;
    };
    navigator.SelectLevelMode = page("modes", buildModes);
    navigator.SelectStoryMode = page("story", buildStory);
    navigator.SelectRacingMode = page("racing", buildRacing);
    navigator.SelectParkingMode = page("parking", buildParking);

    // `levels` is a reference to the component on the menu's node, so the returned closures stay
    // valid after this function ends, for as long as that node lives.
    const auto closing = [&levels](void (MenuLevels_M::*list)(LevelListCommand)) {
        return [&levels, list] { (levels.*list)(LevelListCommand::Close); };
    };
    const auto command = [&levels](LevelsCommand id) { return [&levels, id] { levels.LevelModes_Manager(id); }; };
    auto& table = navigator.ListOfUIMenu;
    // A row names a menu, its title, the menu behind it and the call that closes it. The three
    // lists go back to the mode menu, and that one to the general menu.
    table.push_back({menus::levels, "حالت بازی", menus::general, command(LevelsCommand::Close)});
    table.push_back({menus::story, "داستانی", menus::levels, closing(&MenuLevels_M::StoryModes_Manager)});
    table.push_back({menus::racing, "مسابقه", menus::levels, closing(&MenuLevels_M::RacingModes_Manager)});
    table.push_back({menus::parking, "پارکینگ", menus::levels, closing(&MenuLevels_M::ParkingModes_Manager)});
    // `entries.start` must already be set, so the general menu has to be built before this one.
    garage.entries.start->clicked.connect(command(LevelsCommand::Open));
    garage.hub.carReady.connect(command(LevelsCommand::Return));
}

}  // namespace qv
