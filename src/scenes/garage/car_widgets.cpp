/*
 * Supplies the building blocks that menus about cars share: lists of classes and drive types, an
 * information panel, and the tiles, arrows and sort button around a car. The builders create nodes
 * under the parent they are given and return references into that tree, so the caller can place
 * the parts and hand them to the hub or navigator. Texts and pictures mostly start empty, because
 * the widgets' fields are filled in here and the car data comes later. Small icons are drawn from
 * SVG text in code, which lets colours and lit parts be chosen by argument.
 */
#include "scenes/garage/car_widgets.h"

#include "engine/ui/text_block.h"
#include "scenes/cars/car_catalogue.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

// The hexagon is rasterised first and the letter is then drawn onto the same pixels, centred in
// the 64 by 64 square. Mipmaps matter because the badge is shown much smaller, at 26 on the name
// plate and 16 on a tile.
Sprite classBadge(const std::string& letter, std::string_view color) {
    constexpr float side = 64;
    Pixmap badge = Pixmap::fromSvg(
        fmt::format(R"(<svg width="64" height="64"><path d="M32 2 58 16V48L32 62 6 48V16Z" fill="{}"/></svg>)", color),
        IVec2(side));
    drawText(badge, letter, {Vec2(0), Vec2(side)}, 40, palette.ink);
    return std::make_shared<Texture>(std::move(badge), TextureOptions{.mipmaps = true});
}

/// A chassis from above, nose to the left, with its driven wheels lit.
Sprite driveIcon(bool front, bool rear) {
    // Draws both wheels and the axle between them, with x as the left end of the wheels. For x = 4
    // the wheels run from 4 to 10 and the axle stands at 7, where the chassis line begins; for x =
    // 26 the axle stands at 29, where that line ends.
    const auto axle = [](int x, bool driven) {
        return fmt::format(R"(<path d="M{0} 3h6M{0} 21h6" stroke="{1}" stroke-width="5" stroke-linecap="round"/>
                              <path d="M{2} 3v18" stroke="{1}" stroke-width="2"/>)",
                           x, driven ? "#2fdcc9" : "#66748a", x + 3);
    };
    return Sprite::fromSvg(
        fmt::format(R"(<svg width="36" height="24"><path d="M7 12h22" stroke="#66748a" stroke-width="2"/>{}{}</svg>)",
                    axle(4, front), axle(26, rear)));
}

}  // namespace

// Builds the empty bar and hands its parts to the widget on the same node. The upper 20 units hold
// the title and the value with its change, the lowest 6 the track.
void buildStatBar(Node& node) {
    kit::sized(node, {0, 30});
    auto& stat = node.add<CarPerfomence_Input>();
    Node& line = kit::dock(kit::row(node, "line", {.spacing = 3}), Side::Top, 20);
    stat.Title_txt = kit::grow(kit::note(line, "title")).setSize(11).setAlignment(anchor::right);
    const kit::ValueChange value = kit::valueChange(line, "value", 11);
    stat.Value_txt = value.before.setBold();
    stat.AddValue_txt = value.after;
    stat.AddValue_Group = value.change;
    Image& track =
        kit::dock(kit::image(node, "bar", Sprite::circle(), withAlpha(palette.text, 0.12f)), Side::Bottom, 6, {0, 3});
    // Like the kit's progress bars, both fills grow from the right.
    stat.Slider_ADDFill = kit::image(track, "added", Sprite::circle(), palette.good);
    stat.Slider_ADDFill->fillStyle = Fill::FromRight;
    // Added after the other fill, so it lies on top. With fills of 0.5 and 0.6, only the last
    // tenth of the added one stays visible, as the gain.
    stat.Slider_Fill = kit::image(track, "fill", Sprite::circle(), palette.accent);
    stat.Slider_Fill->fillStyle = Fill::FromRight;
    stat.Slider_Fill->gradient = {Color(1), {1, 0.72f, 0.72f, 1}, true};
    stat.NormalColor = palette.good;
    stat.WeightColor = palette.selection;
}

std::vector<CarClassBadge> carClassBadges() {
    std::vector<CarClassBadge> badges;
    for (const char* color : {"#b9c6d8", "#5bdc82", "#58b4ff", "#c99bff", "#ffcf4a"}) {
        // The letter follows from how many badges exist already: the first is 'A' + 0 and the
        // fifth 'A' + 4, which is E. Adding a colour to the list therefore adds the next letter.
        std::string letter(1, static_cast<char>('A' + std::ssize(badges)));
        Sprite badge = classBadge(letter, color);
        // The letter is moved away here, so the badge that draws it has to be made before.
        badges.push_back({std::move(letter), std::move(badge)});
    }
    return badges;
}

// The cars and drive types replace what the hub had, but the classes are appended. Call this once,
// with AllCarsClass empty, or the class numbers will not start at 0.
void loadCarLists(MenuGame_M& hub) {
    hub.ListOfAllCars = carCatalogue();
    for (CarClassBadge& badge : carClassBadges()) {
        // The size before the insertion is the index the class is about to get, so A becomes 0 and
        // B becomes 1. The order of the badges must therefore match CarsClassType.
        const auto type = static_cast<CarsClassType>(hub.AllCarsClass.size());
        hub.AllCarsClass.push_back({badge.name, type, badge.icon, badge.icon});
    }
    // BIASED drives both axles as AWD does, so the two share a picture and differ only in name.
    hub.AllDifferTypes = {{"FWD", driveIcon(true, false)},
                          {"RWD", driveIcon(false, true)},
                          {"AWD", driveIcon(true, true)},
                          {"BIASED", driveIcon(true, true)}};
}

// The component goes on the parent itself, not on the plate, so a caller such as carInfoPanel can
// go on to fill its other fields.
CarInfo_Input& carNamePlate(MenuGame_M& hub, Node& parent) {
    auto& info = parent.add<CarInfo_Input>();
    info.MenuGameM_Script = hub;
    Node& plate = kit::dock(kit::area(parent, "plate"), Side::Top, 48, {9, 6});
    info.CarCompany_Icon = kit::pin(kit::image(plate, "logo", TexturePtr()), anchor::right, Vec2(0), Vec2(34));
    info.CarClass_Icon = kit::pin(kit::image(plate, "class", TexturePtr()), anchor::left, Vec2(0), Vec2(26));
    // The side margins keep the text off the images: 28 on the left clears the class badge of 26,
    // and 41 on the right clears the logo of 34. The maker's 18 and the model's 30 together use
    // the plate's full height of 48.
    info.CarCompany_txt =
        kit::dock(kit::note(plate, "maker"), Side::Top, 18, {28, 0, 41, 0}).setAlignment(anchor::right);
    info.CarModel_txt =
        kit::dock(kit::title(plate, "model"), Side::Bottom, 30, {28, 0, 41, 0}).setSize(19).setAlignment(anchor::right);
    return info;
}

// The panel is 280 high and its parts are stacked by hand. The name plate ends at 54, the drive
// row runs from 58 to 86, and the stats from 92 to 224. That is 132 units, enough for four bars of
// 30 with gaps of 2, which need 126. The lowest 56 stay free for buttons, so a change to one
// height means moving the others.
CarInfo_Input& carInfoPanel(MenuGame_M& hub, Node& menu) {
    Node& panel = kit::place(kit::panel(menu, "info"), anchor::right, Vec2(0), {188, 280});
    CarInfo_Input& info = carNamePlate(hub, panel);
    Node& drive = kit::dock(kit::row(panel, "drive", {.spacing = 6, .padding = {8, 0}}), Side::Top, 28, {10, 58});
    drive.add<Image>(Sprite::rounded(8), palette.sunken);
    kit::grow(kit::note(drive, "title", "محور محرک")).setSize(11).setAlignment(anchor::right);
    info.CarDiffer_Icon = kit::sized(kit::image(drive, "icon", TexturePtr()), {27, 18});
    info.CarDiffer_txt = kit::label(drive, "type").setSize(kit::smallSize).setBold();

    info.IsPerfomenceItems = true;
    info.PerfomenceItem_Prefab = {"stat", buildStatBar};
    info.AllPerfomenceItem_Parrent = kit::stretch(kit::column(panel, "stats", {.spacing = 2}), {12, 92, 12, 56});
    return info;
}

ScrollView& carStrip(Node& menu) {
    ScrollView& strip = kit::dock(kit::scrollList(menu, "cars", Side::Left, 5), Side::Bottom, 62);
    strip.rect().setPivot(anchor::center);
    strip.barColor = Color(0);
    return strip;
}

CarTile carTile(Node& node) {
    kit::sized(node, {104, 60});
    Image& background = node.add<Image>();
    node.add<Image>(Sprite::outline(kit::controlRadius, 1), palette.edge);
    Node& content = kit::area(node, "car");
    // A braced list is evaluated from left to right, so its order is also the order in which these
    // parts are created, with the marker and the selection frame last. It must match the fields of
    // CarTile as well.
    return {
        node.add<Button>(),
        background,
        content,
        kit::stretch(kit::image(content, "picture", TexturePtr()), {6, 1, 6, 14}),
        kit::pin(kit::image(content, "class", TexturePtr()), anchor::bottomLeft, {6, 4}, Vec2(16)),
        kit::dock(kit::label(content, "name"), Side::Bottom, 19, {24, 1, 8, 1})
            .setSize(kit::smallSize)
            .setBold()
            .setAlignment(anchor::right),
        kit::pin(kit::image(node, "marker", Sprite::circle(), palette.selection), anchor::top, Vec2(0), {36, 4}).node(),
        kit::selectionFrame(node)};
}

// The slice of 10 equals the corner radius in the SVG, so the corners keep their shape when the
// tile is stretched.
Sprite tileBackground(std::string_view top, std::string_view bottom) {
    return Sprite::fromSvg(
               fmt::format(
                   R"svg(<svg width="104" height="60"><linearGradient id="g" x2="0%" y2="100%"><stop stop-color="{}"/>
              <stop offset="1" stop-color="{}"/></linearGradient>
              <rect width="104" height="60" rx="10" fill="url(#g)" opacity="0.95"/></svg>)svg",
                   top, bottom))
        .sliced(10);
}

Node& carArrow(Node& menu, Side side, kit::Action action) {
    const bool isNext = side == Side::Right;
    Node& arrow = kit::area(menu, isNext ? "next" : "previous");
    // With a size of 42 and the surface's radius of 21 below, the arrow is a full circle.
    hang(arrow, isNext ? anchor::right : anchor::left, Vec2(42), Vec2(isNext ? 28 : 21, 21));
    kit::surface(arrow, withAlpha(palette.panel, 0.8f), 21);
    arrow.add<Button>().clicked.connect(std::move(action));
    kit::icon(arrow, "icon", isNext ? icons::right : icons::left, 32);
    return arrow;
}

// The button gets no action here. It joins the list of sorting entries, so that all sort buttons
// can be connected in one place, whichever menu made them.
Button& sortButton(GarageLayout& garage, Node& menu) {
    Button& button = kit::button(menu, {"sort", icons::sort, "مرتب‌سازی"});
    kit::paint(button, palette.panel, palette.text);
    kit::labelOf(button).setSize(13);
    garage.entries.sorting.push_back(button);
    return button;
}

}  // namespace qv
