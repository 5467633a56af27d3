/*
 * Builds the car dealer's menu and wires it to two objects that run it. The hub receives the
 * widgets that carry content, such as the price label, the parents of lists and the templates for
 * their items, while the navigator receives the rectangles of the panels, each paired with a
 * place. Clicks go back to the hub as shop commands or as calls on the clicked item. The templates
 * only describe how to build a tile or swatch, so the menu holds no cars or paints when
 * buildCarShopMenu returns.
 */
#include "garage/hub/car_buttons.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/hub_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

// Captures the hub by reference and the command by value, so the result can be stored in a button
// or menu entry long after this call, provided the hub outlives it.
kit::Action command(MenuGame_M& hub, CarShopCommand id) {
    return [&hub, id] { hub.CarShopManager(id); };
}

// The returned template carries its own copy of the two backgrounds, so it can run for each new
// tile after this function has ended, without building the SVGs again.
Template offerButton() {
    const std::array backgrounds{tileBackground("#3a4860", "#141c29"), tileBackground("#2b7c80", "#12303a")};
    return {"offer", [backgrounds](Node& node) {
                const CarTile tile = carTile(node);
                auto& offer = node.add<CarShop_Btn_Input>();
                offer.BtnBgSprite = backgrounds;
                offer.BtnBG_Image = tile.background;
                offer.Car_Icon = tile.picture;
                offer.CarClass_Icon = tile.classBadge;
                offer.CarModel_Txt = tile.name;
                offer.Active_State = tile.marker;
                offer.BorderFlow = tile.frame;
                offer.Is_New = kit::badge(node, "new", "جدید").node();
                rectOf(*offer.Is_New).setPosition({21, -12});
                offer.Is_New->hide();
                // The button and the offer sit on the same node, so the captured reference lasts
                // as long as the button that uses it.
                tile.button.clicked.connect([&offer] { offer.CarShopBtn_Click(); });
            }};
}

void buildSwatch(Node& node) {
    auto& swatch = node.add<CarShopColors_Input>();
    node.add<Image>(Sprite::circle(), palette.sunken);
    node.add<Button>().clicked.connect([&swatch] { swatch.CarShopColor_BtnClick(); });
    // The inset of 4 leaves a rim of the sunken circle visible around the paint.
    swatch.Color_Image = kit::stretch(kit::image(node, "paint", Sprite::circle()), 4);
    swatch.Color_Image->gradient = {Color(1), {0.72f, 0.72f, 0.72f, 1}};
    swatch.Color_Image->node().add<Image>(Sprite::ring(1), withAlpha(palette.text, 0.3f));
    swatch.Active_State = kit::image(node, "selected", Sprite::ring(2), palette.selection).node();
}

void buildPaints(GarageLayout& garage, Node& menu) {
    Node& panel = kit::panel(menu, "paints");
    // The top padding of 28 keeps the first row of swatches clear of the title, which starts at 4
    // and is 22 high, so it ends at 26.
    panel.add<Grid>(Vec2(36), LayoutStyle{.spacing = 3, .padding = {5, 28, 5, 6}, .hugs = true});
    // The panel's grid would otherwise give the title a cell of 36 by 36 among the swatches.
    kit::dock(kit::note(panel, "title", "رنگ بدنه"), Side::Top, 22, 4).rect().ignoresLayout = true;
    garage.navigator.Shop_Car_Colors =
        rest(hang(panel, anchor::topLeft, {125, 108}, Vec2(72, 49)), garage.navigator.places.carShopColors);
    garage.hub.Shop_AllCarsColors_Parrent = panel;
    garage.hub.Shop_CarsColors_Prefab = {"paint", buildSwatch};
}

void buildInfo(GarageLayout& garage, Node& menu) {
    MenuGame_M& hub = garage.hub;
    hub.CarsShop_CarInfoData = carInfoPanel(hub, menu);
    Node& panel = hub.CarsShop_CarInfoData->node();
    garage.navigator.Shop_CarsInfo = rest(rectOf(panel), garage.navigator.places.carShopInfo);

    Button& buy = kit::button(panel, {"buy", {}, {}, command(hub, CarShopCommand::Buy), kit::Primary});
    hub.Shop_BuyCarsBtn = kit::dock(buy, Side::Bottom, kit::controlHeight, 10).node();
    // The verb takes 54 units from the right edge, 10 of margin and 44 of width. The price's frame
    // stops 60 from that edge, which leaves a gap of 6 between them.
    kit::pin(kit::label(buy, "verb", "خرید"), anchor::right, {-10, 0}, {44, 30}).setBold().setColor(palette.ink);
    Label& price = kit::priceTag(buy, "price");
    kit::stretch(kit::frameOf(price), {5, 5, 60, 5}).get<Image>()->setColor(withAlpha(palette.ink, 0.9f));
    hub.Shop_PriceTxt = price;

    Button& bundle =
        kit::button(panel, {"bundle", icons::gift, "در بسته ویژه", command(hub, CarShopCommand::Bundle), kit::Primary});
    // This has the same side, height and margin as the buy button, so the two cover the same
    // rectangle. The hub holds both nodes and can show one in place of the other.
    hub.Shop_BundleCarsBtn = kit::dock(bundle, Side::Bottom, kit::controlHeight, 10).node();
}

}  // namespace

void buildCarShopMenu(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& menu = garage.addMenu("dealer");
    navigator.CarsShop = menu;
    navigator.ListOfUIMenu.push_back({menus::carShop, "نمایشگاه", menus::general, command(hub, CarShopCommand::Close)});
    garage.entries.carShop->clicked.connect(command(hub, CarShopCommand::Open));

    // The negative margin carries the shadow out past the menu's inset. It is created before the
    // panels and so comes first among the menu's children, behind them.
    Image& shadow = kit::dock(kit::image(menu, "shadow", {}, palette.shade), Side::Bottom, 96, -menuInset);
    shadow.gradient = {Color(1, 1, 1, 0), Color(1)};
    navigator.CarsShop_Shadows = shadow.node().add<Group>();
    buildInfo(garage, menu);
    buildPaints(garage, menu);

    hub.Shop_PrevCar_Btn = carArrow(menu, Side::Left, [&hub] { hub.ShopNextAndPrevCars_Btn(ArrowCommand::Previous); });
    hub.Shop_NextCar_Btn = carArrow(menu, Side::Right, [&hub] { hub.ShopNextAndPrevCars_Btn(ArrowCommand::Next); });
    // Each arrow has two users: the hub keeps its node, and the navigator its rectangle with the
    // place that belongs to it. The hub's pointers must be set first, because they are read here.
    navigator.Shop_PrevCar_Btn = rest(rectOf(*hub.Shop_PrevCar_Btn), navigator.places.carShopPrevious);
    navigator.Shop_NextCar_Btn = rest(rectOf(*hub.Shop_NextCar_Btn), navigator.places.carShopNext);

    ScrollView& strip = carStrip(menu);
    navigator.Shop_AllShopCars = rest(strip.rect(), navigator.places.carShopCars);
    // Tiles belong in the strip's content, the part that scrolls, and not in the strip itself.
    hub.Shop_AllCarsBtn_Parrent = strip.content();
    hub.Shop_CarBtn_Prefab = offerButton();

    Button& testDrive =
        kit::button(menu, {"testDrive", icons::video, "تست رانندگی", command(hub, CarShopCommand::TestDrive)});
    kit::paint(testDrive, palette.selection, palette.ink);
    kit::labelOf(testDrive).setSize(13);
    hub.Shop_FreeDriveBtn = testDrive.node();
    navigator.Shop_TestDrive_Btn =
        rest(hang(testDrive, anchor::bottomLeft, {124, 36}, Vec2(59, 10)), navigator.places.carShopTestDrive);
    navigator.Shop_CarsSortingSlider = rest(hang(sortButton(garage, menu), anchor::bottomLeft, {124, 36}, Vec2(89, 15)),
                                            navigator.places.carShopSorting);
}

}  // namespace qv
