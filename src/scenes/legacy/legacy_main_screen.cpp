/*
 * Builds the older garage's main menu, its top bar, the first-run tutorial and the quit question.
 * Each moving element is hung on its corner, handed to the animation manager and set at its hidden
 * place, so the screen stays empty until an entrance moves things in. The menu's buttons are made
 * without actions and left in `garage.entries`, where the builders of other screens connect to
 * them. What is still unconnected at the end gets the coming-soon toast. The animation places and
 * the car list have to be filled beforehand.
 */
#include "legacy/menu/legacy_car_buttons.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"
#include "scenes/shared/quit_dialog.h"

namespace qv {
namespace {

constexpr float barHeight = 32;

/// The animations place the side tiles at their shown points; each tile is held by a point at its middle, this far in
/// from the screen's edge, so that the tiles of a side line up whatever their widths.
constexpr float sideMargin = 10;

/// The point of an element that the animations place, from its left side, so that it stands `sideMargin` in from
/// the edge of its corner when shown.
float grip(Vec2 corner, float width, const Travel& travel) {
    // Solves for the grip that puts the outer edge at the margin. On the left, a shown point of 75
    // gives a grip of 65, so the left edge lands at 75 - 65 = 10. On the right, a width of 120 and
    // a shown point of -70 give 60, so the right edge lands at -70 - 60 + 120 = -10, ten in from
    // that side.
    return corner.x < 0.5f ? travel.shown.x - sideMargin : width + travel.shown.x + sideMargin;
}

/// A dark tile with a coloured icon and a caption, waiting at its hidden place.
Button& tile(Node& screen, std::string name, Icon icon, Color color, Text caption, Vec2 anchor, Vec2 size,
             Ref<Rect>& moved, const Travel& travel) {
    const kit::Palette& palette = kit::paletteOf(screen);
    Button& button = kit::cardButton(screen, std::move(name));
    kit::paint(button, palette.panel, palette.text);
    // Stacks from the right, so the chip added first stands at the right edge and the caption runs
    // to its left.
    button.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 7, .padding = {8, 0, 6, 0}});
    Image& chip = kit::sized(kit::image(button, "chip", Sprite::rounded(7), withAlpha(color, 0.2f)), Vec2(28));
    kit::icon(chip, "icon", icon, 19).setColor(color);
    kit::grow(kit::label(button, "label", std::move(caption))).setSize(13).setBold().setAlignment(anchor::right);
    // `moved` is the animation manager's own field, filled here, while the button itself goes back
    // to the caller for `entries`. The grip is at half the height, so the shown point marks the
    // vertical middle.
    moved = hang(button, anchor, size, Vec2(grip(anchor, size.x, travel), size.y / 2));
    moved->setPosition(travel.hidden);
    return button;
}

/// The name of the car on show, which opens My Cars.
void buildCarName(LegacyGarageLayout& garage, Node& screen) {
    const kit::Palette& palette = kit::paletteOf(screen);
    Button& plate = kit::cardButton(screen, "carName");
    kit::paint(plate, palette.panel, palette.text);
    const Travel& travel = garage.menus.places.carName;
    constexpr Vec2 size{150, 52};
    // 26 is half of the plate's height of 52 and has to follow it if the size changes.
    garage.menus.CarNameUI_Btn = hang(plate, anchor::topLeft, size, Vec2(grip(anchor::topLeft, size.x, travel), 26));
    garage.menus.CarNameUI_Btn->setPosition(travel.hidden);
    garage.hub.CarInfoPanel = plate.node();
    fillCarHeader(plate.node(), garage.hub.SelectedCarHeader);
    garage.entries.carName = plate;
}

// Each call fills two places at once: the button goes into `entries` for its handler and its rect
// into `menus` for its movement. A tile's corner and its `Travel` belong together, because the
// corner decides from which side the shown point is measured.
void buildSides(LegacyGarageLayout& garage, Node& screen) {
    MenuAnimationManager& menus = garage.menus;
    LegacyGarageLayout::Entries& entries = garage.entries;
    const kit::Palette& palette = kit::paletteOf(screen);
    const LegacyMenuPlaces& places = menus.places;
    entries.profile = tile(screen, "profile", icons::profile, palette.selection, "پروفایل", anchor::topLeft, {130, 44},
                           menus.ProfileUI_Btn, places.profile);
    entries.challengeGift = tile(screen, "challengeGift", icons::gift, rgb(0xff7a66), "جایزه‌ها",
                                 anchor::topLeft, {120, 40}, menus.ChallengeGiftUI_Btn, places.challengeGift);
    entries.bundleOffer = tile(screen, "bundleOffer", icons::sale, palette.gold, "بسته ویژه", anchor::topRight,
                               {120, 48}, menus.BundleOfferUI_Btn, places.bundleOffer);
    entries.freeCoin = tile(screen, "freeCoin", icons::video, palette.gold, "سکه رایگان", anchor::topRight, {120, 44},
                            menus.FreeCoinUI_Btn, places.freeCoin);
    entries.tuningShop = tile(screen, "tuningShop", icons::rim, palette.selection, "فروشگاه تایر", anchor::topRight,
                              {120, 44}, menus.TuningShopUI_Btn, places.tuningShop);
}

/// Small round buttons in a column whose spacing closes as it leaves.
void buildSupport(LegacyGarageLayout& garage, Node& screen) {
    // Starts closed: buttons 34 high with a spacing of -27 lie only 7 apart. Open, the height of
    // 108 holds three of them, 102 in all, and leaves 6 for two gaps of 3.
    Node& column = kit::column(screen, "support", {.spacing = -27});
    garage.menus.SupportMenuUI_Btn = hang(column, anchor::bottomLeft, {36, 108});
    garage.menus.SupportMenuUI_Btn->setPosition(garage.menus.places.support.hidden);
    LegacyGarageLayout::Entries& entries = garage.entries;
    entries.settings = kit::sized(kit::iconButton(column, "settings", icons::settings), Vec2(34));
    entries.rateUs = kit::sized(kit::iconButton(column, "rateUs", icons::star), Vec2(34));
    entries.giftCode = kit::sized(kit::iconButton(column, "giftCode", icons::gift), Vec2(34));
}

void buildBottom(LegacyGarageLayout& garage, Node& screen) {
    MenuAnimationManager& menus = garage.menus;
    LegacyGarageLayout::Entries& entries = garage.entries;
    const kit::Palette& palette = kit::paletteOf(screen);
    entries.shop = kit::button(screen, {"shop", icons::shop, "فروشگاه"});
    kit::paint(*entries.shop, palette.selection, palette.ink);
    menus.ShopUI_Btn = hang(*entries.shop, anchor::bottomLeft, {110, 44});
    menus.ShopUI_Btn->setPosition(menus.places.shop.hidden);

    // The empty braces leave the action unset, so that the style can follow it; the level
    // selection connects to this button later.
    entries.start = kit::button(screen, {"start", icons::flag, "شروع", {}, kit::Primary});
    kit::labelOf(*entries.start).setSize(kit::titleSize);
    menus.StartUI_Btn = hang(*entries.start, anchor::bottomRight, {110, 48});
    menus.StartUI_Btn->setPosition(menus.places.start.hidden);

    Node& row = kit::row(screen, "items", {.spacing = 6});
    menus.DownMenuUI_Btn = hang(row, anchor::bottom, {540, 44});
    menus.DownMenuUI_Btn->setPosition(menus.places.bottomItems.hidden);
    // The return type is spelled out because a deduced one would drop the reference and try to
    // return a `Button` by value.
    const auto item = [&](std::string name, Icon icon, Text caption) -> Ref<Button> {
        // With no size of their own, the buttons grow to share the row evenly: 540 less three gaps
        // of 6 is 522, or 130.5 for each of the four.
        Button& button = kit::grow(kit::sized(kit::button(row, {std::move(name), icon, std::move(caption)}), Vec2(0)));
        kit::paint(button, palette.panel, palette.text);
        kit::labelOf(button).setSize(13);
        return button;
    };
    entries.myCars = item("myCars", icons::garage, "ماشین‌ها");
    entries.customize = item("customize", icons::paint, "شخصی‌سازی");
    entries.upgrades = item("upgrades", icons::upgrade, "ارتقا");
    entries.accessories = item("accessories", icons::tools, "لوازم");
}

void buildTopBar(LegacyGarageLayout& garage) {
    const kit::Palette& palette = kit::paletteOf(garage.barLayer);
    Node& bar = kit::row(garage.barLayer, "bar", {.spacing = 6});
    garage.menus.TopUI_Menu = hang(bar, anchor::topRight, {340, barHeight});
    garage.menus.TopUI_Menu->setPosition(garage.menus.places.topBar.hidden);
    // A chip asks for no width and hugs its content, so it is as wide as its icon, its label and
    // the padding. The caller adds the content to the node that comes back.
    const auto chip = [&](std::string name) -> Node& {
        Node& node = kit::card(bar, std::move(name));
        kit::sized(node, {0, barHeight}).get<Image>()->setColor(palette.panel);
        return node.add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {9, 0}, .hugs = true}).node();
    };
    Node& wallet = chip("wallet");
    kit::sized(kit::image(wallet, "coin", kit::coinSprite()), Vec2(22));
    garage.hub.QvCoin_Txt = kit::sized(kit::label(wallet, "coins"), {64, 24}).setBold().setColor(palette.gold);
    Node& tires = chip("tires");
    kit::icon(tires, "icon", icons::rim).setColor(palette.selection);
    // Kept in the layout because the tyre shop is built later, within `buildLegacyLevels`, and
    // picks the label up from there.
    garage.tireCount = kit::sized(kit::label(tires, "count"), {54, 24}).setBold();
}

void buildTutorial(LegacyGarageLayout& garage) {
    // The assignment yields the manager's stored dialog, so `dialog` refers to that one and not to
    // a temporary.
    LegacyDialog& dialog = garage.menus.FirstTutorial_Menu =
        garage.addDialog("tutorial", "به گاراژ قدیمی خوش آمدی!", 340);
    // Replaces the hidden place that `addDialog` gave the panel, since the tutorial has its own.
    dialog.Panel->setLocalPosition(garage.menus.places.tutorialHidden);
    Node& panel = dialog.Panel->node();
    // Calling `front()` needs at least one car, so the catalogue must be loaded and not empty by
    // now.
    kit::sized(kit::image(panel, "picture", garage.hub.ListOfCars.front().CarIcon), {0, 96});
    kit::label(panel, "text", "برای شروع، اولین ماشینت را از نمایشگاه بخر.");
    auto& tutorial = garage.scene.add<FirstTutorial_Manager>();
    tutorial.GManager = garage.hub;
    kit::buttonRow(panel,
                   {{"go", icons::carKey, "برویم نمایشگاه", [&tutorial] { tutorial.GoToShop_Btn(); }, kit::Primary}});
}

void buildQuitQuestion(LegacyGarageLayout& garage) {
    MenuAnimationManager& menus = garage.menus;
    LegacyDialog& question = menus.Quit_Menu = garage.addDialog("quit", quitTitle, 320);
    // Dereferences the start button, so `buildBottom` has to run before this.
    QuitDialog& dialog = buildQuitDialog(garage.scene, question.Panel->node(), *garage.entries.start);
    // These hooks tie the shared quit dialog to this garage's own animations. They capture the
    // manager, a component of the scene, and not the layout, which is gone by the time they run.
    dialog.IsMainScreenUp = [&menus] { return menus.isMainScreenUp(); };
    dialog.Open_Anim = [&menus] { menus.QuitMenuEnter(); };
    dialog.Close_Anim = [&menus] { menus.QuitMenuExit(); };
}

}  // namespace

// The bar and the dialogs go into layers of their own and not under `screen`, so hiding
// `MainMenu_UI` leaves them alone.
void buildLegacyMainScreen(LegacyGarageLayout& garage) {
    Node& screen = kit::area(garage.menuLayer, "main");
    garage.hub.MainMenu_UI = screen;
    buildCarName(garage, screen);
    buildSides(garage, screen);
    buildSupport(garage, screen);
    buildBottom(garage, screen);
    buildTopBar(garage);
    buildTutorial(garage);
    buildQuitQuestion(garage);
}

// Run any earlier, it would find buttons whose builders had not connected yet, and a press would
// then show the toast as well as do the real action.
void bindLegacyComingSoon(LegacyGarageLayout& garage) {
    const LegacyGarageLayout::Entries& e = garage.entries;
    // Names every member of `Entries`, and a new one must be added here or it will do nothing when
    // left unconnected. An entry that was never built is null and is skipped, and one with a
    // handler is left as it is: `start`, connected by the level selection, gets no toast. Copying
    // the refs into the list is harmless because each still leads to the same button.
    for (const Ref<Button>& entry :
         {e.profile, e.carName, e.shop, e.start, e.bundleOffer, e.freeCoin, e.tuningShop, e.challengeGift, e.myCars,
          e.customize, e.upgrades, e.accessories, e.settings, e.rateUs, e.giftCode, e.myCarsCustomize, e.myCarsUpgrade})
        if (entry && entry->clicked.empty()) entry->clicked.connect(garage.comingSoon);
}

}  // namespace qv
