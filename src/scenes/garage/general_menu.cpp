/*
 * Builds the garage's general menu: the car's name plate and side tiles, the bottom row, and the
 * shop and start buttons. Each button goes into GarageEntries with nothing connected to it; the
 * screens' builders, which run later, attach their own actions there. Each frame that moves is
 * sized by hang, put at its shown place by rest, and kept by the navigator.
 */
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/hub_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float bottomRowHeight = 44;

/// A dark tile with a coloured icon at its right and a caption beside that.
Button& tile(Node& menu, std::string name, Icon icon, Color color, Text caption) {
    Button& button = kit::cardButton(menu, std::move(name));
    kit::paint(button, palette.panel, palette.text);
    // Laid out from the right: the chip, then the caption, which grows over the spare width. What
    // a caller adds to the tile later therefore ends up at its left end.
    button.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 7, .padding = {8, 0, 5, 0}});
    // The chip's background is the icon's own colour at 18%, so one colour argument serves both.
    Image& chip = kit::sized(kit::image(button, "chip", Sprite::rounded(7), withAlpha(color, 0.18f)), Vec2(27));
    kit::icon(chip, "icon", icon, 19).setColor(color);
    kit::grow(kit::label(button, "label", std::move(caption))).setSize(13).setBold().setAlignment(anchor::right);
    return button;
}

void buildLeftSide(GarageLayout& garage, Node& menu) {
    AllMenuAnimation_M& navigator = garage.navigator;
    GarageEntries& entries = garage.entries;
    Node& plate = kit::card(menu, "carInfo");
    plate.get<Image>()->setColor(palette.panel);
    garage.hub.General_CarInfoData = carNamePlate(garage.hub, plate);
    // The grip is at half the width, 78 of 156, but 22 of the 60 units up, so the navigator's
    // place refers to a point below the plate's middle.
    navigator.CarInfoUI_Btn = rest(hang(plate, anchor::topLeft, {156, 60}, Vec2(78, 22)), navigator.places.carInfo);

    constexpr Vec2 size{128, 36};
    entries.challenges = tile(menu, "challenges", icons::target, rgb(0xff7a66), "چالش‌ها");
    entries.achievements = tile(menu, "achievements", icons::medal, palette.gold, "دستاوردها");
    entries.dailyReward = tile(menu, "daily", icons::calendar, palette.good, "جایزه روزانه");
    // hang leaves all three tiles at the same point of the left edge; it is rest that spreads
    // them, by the navigator's places.
    navigator.ChallengeUI_Btn = rest(hang(*entries.challenges, anchor::left, size), navigator.places.challenges);
    navigator.AchievementUI_Btn = rest(hang(*entries.achievements, anchor::left, size), navigator.places.achievements);
    navigator.DailyRiwardUI_Btn = rest(hang(*entries.dailyReward, anchor::left, size), navigator.places.dailyReward);
}

void buildRightSide(GarageLayout& garage, Node& menu) {
    AllMenuAnimation_M& navigator = garage.navigator;
    GarageEntries& entries = garage.entries;
    entries.freeCoin = tile(menu, "freeCoin", icons::video, palette.gold, "رایگان");
    // Added after the tile's own chip and caption, so the amount and then the coin follow them
    // towards the left. The hub gets both, and can change them without knowing the tile.
    garage.hub.EncVal_CollectTxt = kit::label(*entries.freeCoin, "amount").setSize(13).setBold().setColor(palette.gold);
    garage.hub.EncVal_CollectIcon =
        kit::sized(kit::image(*entries.freeCoin, "coin", kit::coinSprite()), Vec2(15)).node();
    navigator.FreeCoinUI_Btn = rest(hang(*entries.freeCoin, anchor::topRight, {170, 42}), navigator.places.freeCoin);

    entries.wheelSpin = tile(menu, "wheel", icons::wheelOfLuck, rgb(0xc99bff), "گردونه شانس");
    navigator.WheelSpinUI_Btn = rest(hang(*entries.wheelSpin, anchor::topRight, {144, 42}), navigator.places.wheelSpin);
}

void buildBottom(GarageLayout& garage, Node& menu) {
    AllMenuAnimation_M& navigator = garage.navigator;
    GarageEntries& entries = garage.entries;
    entries.shop = kit::button(menu, {"shop", icons::shop, "فروشگاه"});
    kit::paint(*entries.shop, palette.selection, palette.ink);
    navigator.ShopUI_Btn = rest(hang(*entries.shop, anchor::bottomLeft, {124, bottomRowHeight}), navigator.places.shop);

    Node& row = kit::row(menu, "items", {.spacing = 6});
    // The grip is the middle of the width, 258 of 516, and 15 units above the bottom edge.
    navigator.DownItemsUI_Btn =
        rest(hang(row, anchor::bottom, {516, bottomRowHeight}, Vec2(258, 15)), navigator.places.bottomItems);
    const auto item = [&](std::string name, Icon icon, Text caption) -> Button& {
        // With no width of their own the buttons share the row equally, whatever the length of
        // their captions: four of them with three gaps of 6 get (516 - 18) / 4 = 124.5 units each.
        Button& button = kit::grow(kit::sized(kit::button(row, {std::move(name), icon, std::move(caption)}), Vec2(0)));
        kit::paint(button, palette.panel, palette.text);
        kit::labelOf(button).setSize(13);
        return button;
    };
    entries.myCars = item("myCars", icons::garage, "ماشین‌های من");
    entries.carShop = item("carShop", icons::sportsCar, "نمایشگاه");
    entries.customize = item("customize", icons::paint, "شخصی‌سازی");
    entries.accessories = item("accessories", icons::tools, "لوازم و ارتقا");

    entries.start = kit::button(menu, {"start", icons::flag, "شروع", {}, kit::Primary});
    kit::labelOf(*entries.start).setSize(kit::titleSize);
    navigator.StartUI_Btn = rest(hang(*entries.start, anchor::bottomRight, {124, 48}), navigator.places.start);
}

}  // namespace

// Has to run before any builder that connects to an entry set here, since until then those
// references are unset.
void buildGeneralMenu(GarageLayout& garage) {
    Node& menu = garage.addMenu("general");
    garage.navigator.GeneralUI = menu;
    // The row gives only its id and leaves the rest at the defaults; other menus' rows can name
    // this id, as the customise menu's does.
    garage.navigator.ListOfUIMenu.push_back({.MenuID = menus::general});
    buildBottom(garage, menu);
    buildLeftSide(garage, menu);
    buildRightSide(garage, menu);
}

}  // namespace qv
