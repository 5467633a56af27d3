#include "legacy/menu/legacy_car_buttons.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_layout.h"

namespace qv {
namespace {

constexpr float barHeight = 32;

/// The name of the car on show, which opens My Cars. Its panels follow the car that My Cars shows.
void buildCarName(LegacyGarageLayout& garage, Node& screen) {
    const kit::Palette& palette = kit::paletteOf(screen);
    Button& plate = kit::cardButton(screen, "carName");
    kit::paint(plate, palette.panel, palette.text);
    garage.menus.CarNameUI_Btn = hang(plate, anchor::topLeft, {150, 52});
    garage.menus.CarNameUI_Btn->setPosition({-104, -88});
    garage.hub.CarInfoPanel = plate.node();
    CarHeader& header = garage.hub.SelectedCarHeader;
    header.logo = kit::pin(kit::image(plate, "logo", TexturePtr()), anchor::right, {-8, 0}, Vec2(30));
    header.classIcon = kit::pin(kit::image(plate, "class", TexturePtr()), anchor::left, {8, 0}, Vec2(24));
    header.company =
        kit::pin(kit::note(plate, "maker"), anchor::topRight, {-44, -5}, {92, 18}).setAlignment(anchor::right);
    header.name = kit::pin(kit::title(plate, "model"), anchor::bottomRight, {-44, 4}, {92, 26})
                      .setSize(17)
                      .setAlignment(anchor::right);
    garage.carName = plate;
}

/// Along the bottom, between the shop and the start.
void buildBottomRow(LegacyGarageLayout& garage, Node& screen) {
    const kit::Palette& palette = kit::paletteOf(screen);
    Node& row = kit::row(screen, "items", {.spacing = 6});
    garage.menus.DownMenuUI_Btn = hang(row, anchor::bottom, {180, 44});
    garage.menus.DownMenuUI_Btn->setPosition({0, -50});
    Button& myCars =
        kit::grow(kit::sized(kit::button(row, {"myCars", icons::garage, "ماشین‌های من"}), Vec2(0)));
    kit::paint(myCars, palette.panel, palette.text);
    garage.myCars = myCars;
}

void buildTopBar(LegacyGarageLayout& garage) {
    const kit::Palette& palette = kit::paletteOf(garage.barLayer);
    Node& bar = kit::row(garage.barLayer, "bar", {.spacing = 6});
    garage.menus.TopUI_Menu = hang(bar, anchor::topRight, {340, barHeight});
    garage.menus.TopUI_Menu->setPosition({270, -16});
    Node& wallet = kit::card(bar, "wallet");
    kit::sized(wallet, {0, barHeight}).get<Image>()->setColor(palette.panel);
    wallet.add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {9, 0}, .hugs = true});
    kit::sized(kit::image(wallet, "coin", kit::coinSprite()), Vec2(22));
    garage.hub.QvCoin_Txt = kit::sized(kit::label(wallet, "coins"), {64, 24}).setBold().setColor(palette.gold);
}

void buildTutorial(LegacyGarageLayout& garage) {
    LegacyDialog& dialog = garage.menus.FirstTutorial_Menu =
        garage.addDialog("tutorial", "به گاراژ قدیمی خوش آمدی!", 340);
    dialog.Panel->setLocalPosition({0, -310});
    Node& panel = dialog.Panel->node();
    kit::sized(kit::image(panel, "picture", garage.hub.ListOfCars.front().CarIcon), {0, 96});
    kit::label(panel, "text", "برای شروع، اولین ماشینت را از نمایشگاه بخر.");
    auto& tutorial = garage.scene.add<FirstTutorial_Manager>();
    tutorial.GManager = garage.hub;
    kit::buttonRow(panel,
                   {{"go", icons::carKey, "برویم نمایشگاه", [&tutorial] { tutorial.GoToShop_Btn(); }, kit::Primary}});
}

}  // namespace

void buildLegacyMainScreen(LegacyGarageLayout& garage) {
    Node& screen = kit::area(garage.menuLayer, "main");
    garage.hub.MainMenu_UI = screen;
    buildCarName(garage, screen);
    buildBottomRow(garage, screen);
    buildTopBar(garage);
    buildTutorial(garage);
}

}  // namespace qv
