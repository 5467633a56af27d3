// The parking levels: a grid of them, and beside it the chosen one's cups and its start.
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"
#include "scenes/legacy/legacy_level_menus.h"

namespace qv {
namespace {

// Five columns of 104 with four gaps of 8 make 552, and three rows of 56 with two gaps make 184.
// The list is 24 wider, 576, which leaves 12 on each side. Both the cell size and the gap are
// repeated as plain numbers, so a change to `levelSize` or to the grid's spacing has to be made
// here too.
constexpr Vec2 levelSize{104, 56}, gridSize{5 * 104 + 4 * 8, 3 * 56 + 2 * 8}, listSize{gridSize.x + 24, 250};
constexpr Vec2 infoSize{170, 330};

// The recipe for one level's button, run on a node for each copy. It fills in the fields of
// `ParkingLvlBtn_Input` but sets no number and picks no state.
Template levelButton() {
    return {"level", [](Node& node) {
                const kit::Palette& palette = kit::paletteOf(node);
                kit::sized(node, levelSize);
                // Added before the button because the click handler refers to it. The reference
                // holds as long as the component stays on its node.
                auto& level = node.add<ParkingLvlBtn_Input>();
                Button& button = kit::cardButton(node, "button", [&level] { level.LevelBtnClick(); });
                kit::stretch(button);
                kit::paint(button, palette.raised, palette.text);
                level.Title = kit::pin(kit::title(button, "number"), anchor::right, {-12, 0}, {44, 30});
                level.Title->setSize(20);
                // The three marks share one spot at the left edge, so they would overlap if more
                // than one were visible. None is hidden here; the level's component gets all three
                // to choose from.
                const auto mark = [&](std::string name, Icon icon, Color color) -> Node& {
                    return kit::pin(kit::icon(button, std::move(name), icon, 18), anchor::left, {12, 0}, Vec2(24))
                        .setColor(color)
                        .node();
                };
                level.Lock_Icon = mark("locked", icons::lock, palette.faintText);
                level.Complete_Icon = mark("done", icons::check, palette.good);
                level.Open_Icon = mark("open", icons::play, palette.accent);
            }};
}

void buildCups(Level_Manager& levels, Node& column) {
    // Three rows of 44 and two gaps of 4 make 140, so another cup would need a taller column.
    Node& cups = kit::sized(kit::column(column, "cups", {.spacing = 4}), {0, 3 * 44 + 2 * 4});
    levels.ParkingCollects = cups;
    // The order fixes the indices: gold is 0, silver 1 and bronze 2, in both the times and the
    // rewards. The name also selects the picture, so "gold" loads `pictures/cups/gold.svg`.
    for (const char* cup : {"gold", "silver", "bronze"}) {
        Node& row = kit::sized(kit::card(cups, cup), {0, 44});
        row.get<Image>()->setColor(kit::paletteOf(column).raised);
        kit::pin(kit::image(row, "cup", Sprite::svg(fmt::format("pictures/cups/{}.svg", cup))), anchor::right, {-6, 0},
                 Vec2(34));
        Label& seconds = kit::pin(kit::label(row, "time"), anchor::topRight, {-44, -3}, {100, 20});
        seconds.setSize(13).setBold().setAlignment(anchor::right);
        // The time and the reward are appended once per row, which keeps the two lists in step.
        // Building the cups twice on the same manager would append a second set.
        levels.ParkingTimes_txt.push_back(seconds);
        Label& coins = kit::priceTag(row, "coins");
        // The tag's frame is what gets pinned, while the label inside it is what is stored for
        // later text.
        kit::pin(kit::frameOf(coins), anchor::bottomRight, {-44, 2}, {100, 20});
        levels.ParkingRiwards_txt.push_back(coins);
    }
}

}  // namespace

// Adds the parking dialog under `selection`, hidden at first. Commands go to `levels`, and the
// pieces to be moved go to the animation manager.
void buildLegacyParkingMenu(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection) {
    MenuAnimationManager& menus = garage.menus;
    Node& dialog = kit::area(selection, "parking");
    dialog.hide();
    menus.ParkingMode_MenuDialog = dialog;
    Button& back = backButton(dialog, [&levels] { levels.ParkingModeManager(LevelModeCommand::Close); });
    menus.ParkingMode_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.ParkingMode_BackBtn->setPosition(menus.places.parkingBack.hidden);

    // Placed by a point a little left of its left edge, which the animation brings on screen.
    Node& list = kit::panel(dialog, "levels");
    menus.ParkingMode_AllLevelsPanel = hang(list, anchor::left, listSize, Vec2{-95, listSize.y / 2});
    // Only the horizontal place comes from `places`, as a single number, unlike the other pieces,
    // whose whole position is stored. The height stays 0, measured from the point set above, which
    // is halfway down the panel: 250 / 2 = 125.
    menus.ParkingMode_AllLevelsPanel->setPosition({menus.places.parkingLevels.hidden, 0});
    kit::dock(kit::title(list, "title", "مرحله‌های پارک"), Side::Top, 36, {12, 10, 12, 0}).setSize(18);
    // The grid stands 14 above the bottom edge. With its height of 184 that leaves 250 - 14 - 184
    // = 52 at the top, where the title's 36 has to fit.
    Node& grid = kit::pin(kit::grid(list, "grid", levelSize, {.spacing = 8}), anchor::bottom, {0, 14}, gridSize);
    levels.Parking_AllLevelBtn_Parrent = grid;
    levels.Parking_Level_Prefab = levelButton();

    Node& info = kit::panel(dialog, "info");
    menus.ParkingMode_LevelInfo = hang(info, anchor::right, infoSize);
    menus.ParkingMode_LevelInfo->setPosition(menus.places.parkingInfo.hidden);
    Node& column = kit::stretch(kit::column(info, "content", {.spacing = 8, .padding = {10, 12}}));
    kit::sized(kit::title(column, "title", "جام‌ها"), {0, 28}).setSize(17);
    kit::sized(kit::note(column, "hint", "زودتر پارک کن، جام بهتر ببر."), {0, 20});
    buildCups(levels, column);
    // This empty area takes up the spare height, which pushes the hint and the start button to the
    // bottom of the panel.
    kit::grow(kit::area(column, "space"));
    levels.ParkingChoose_Hint = kit::sized(kit::note(column, "choose", "یک مرحله باز را انتخاب کن"), {0, 22})
                                    .setColor(kit::paletteOf(column).selection)
                                    .node();
    // A copy, so the button doesn't depend on the layout object later. It also means that
    // `startDrive` has to be set before this menu is built; a later change wouldn't reach the
    // button.
    const kit::Action start = garage.startDrive;
    Button& go = kit::button(column, {"start", icons::parking, "شروع",
                                      [&levels, start] {
                                          // The manager can turn the start down, and the drive
                                          // begins only when it returns true.
                                          if (levels.ParkingModeManager(LevelModeCommand::Start)) start();
                                      },
                                      kit::Primary});
    kit::sized(go, {0, kit::controlHeight});
    levels.StartParking_Btn = go.node();
}

}  // namespace qv
