/*
 * Builds the car shop's menu once and keeps no state of its own. References to the widgets go to
 * the hub, whose commands the buttons call, and to the animation manager, which gets what slides
 * or fades. The sliding panels are hung at an anchor and then set to their hidden place, and the
 * arrows start at alpha 0, so the menu begins out of sight. The list of cars gets just a parent
 * node and a template here, from which its buttons can be made later.
 */
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"

namespace qv {
namespace {

/// A round arrow beside the car, clear of the panels, which fades with the menu.
Ref<Group> arrow(Node& menu, Side side, kit::Action action) {
    Node& node = carArrow(menu, side, std::move(action));
    // The right arrow stands 216 units in against 72 at the left, because the 170 wide info and
    // buy panels hang at the right edge.
    rectOf(node).setPosition({side == Side::Right ? -216 : 72, 0});
    Group& group = node.getOrAdd<Group>();
    group.setAlpha(0);
    return group;
}

}  // namespace

void buildLegacyCarShop(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    Node& menu = garage.addMenu("carShop");
    menus.CarsShop_MenuDialog = menu;
    // The hub is held by reference and the command by value, so the hub must outlive the buttons.
    const auto command = [&hub](LegacyCarShopCommand id) { return [&hub, id] { hub.CarShopManager(id); }; };

    Button& back = backButton(menu, command(LegacyCarShopCommand::Close));
    hub.CarsShop_BackBtn = back.node();
    menus.CarsShop_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.CarsShop_BackBtn->setPosition(menus.places.carShopBack.hidden);

    Node& name = carNamePanel(menu, "name", hub.ShopCarHeader);
    menus.CarsShop_CarsNamePanel = hang(name, anchor::topLeft, {170, 52});
    menus.CarsShop_CarsNamePanel->setPosition(menus.places.carShopName.hidden);

    Node& info = carStatsPanel(menu, {170, 156}, hub.ShopStats);
    menus.CarsShop_CarsInfoPanel = hang(info, anchor::right, {170, 156});
    menus.CarsShop_CarsInfoPanel->setPosition(menus.places.carShopInfo.hidden);

    // The buy button and, for a car that only a bundle brings, the way to the shop, in one place.
    Node& buying = kit::area(menu, "buying");
    // The animation gets the shared area, so either button moves with it, while the hub holds the
    // two buttons separately.
    menus.CarsShop_BuyCarBtn = hang(buying, anchor::right, {170, 44});
    menus.CarsShop_BuyCarBtn->setPosition(menus.places.carShopBuy.hidden);
    Button& buy = kit::button(buying, {"buy", icons::cart, "", command(LegacyCarShopCommand::Buy), kit::Primary});
    hub.Shop_BuyCar_Btn = buy.node();
    hub.Shop_BuyCar_PriceTxt = kit::labelOf(buy);
    Button& toShop = kit::button(buying, {"toShop", icons::shop, "در فروشگاه", command(LegacyCarShopCommand::Shop)});
    hub.Shop_GoShop_Btn = toShop.node();
    // The start action is copied into the button, and LoadDriving has to run before it.
    Button& drive = kit::button(menu, {"testDrive", icons::steering, "تست رانندگی", [&hub, start = garage.startDrive] {
                                           hub.LoadDriving();
                                           start();
                                       }});
    hub.Shop_FreeDrive_Btn = drive.node();
    menus.CarsShop_FreeRideBtn = hang(drive, anchor::bottomLeft, {124, 40});
    menus.CarsShop_FreeRideBtn->setPosition(menus.places.carShopFreeRide.hidden);

    ScrollView& strip = carStrip(menu);
    menus.CarsShop_AllCarsPanel = strip.rect();
    hang(strip, anchor::bottom, {640, 62});
    menus.CarsShop_AllCarsPanel->setPosition(menus.places.carShopCars.hidden);
    hub.Shop_AllCarsBtn_Parrent = strip.content();
    hub.Shop_CarBtn_Prefab = carShopButton();

    const auto step = [&hub](LegacyArrowCommand id) { return [&hub, id] { hub.NextAndPrevCars_Btn(id); }; };
    menus.CarsShop_PrevCarBtn = arrow(menu, Side::Left, step(LegacyArrowCommand::Previous));
    menus.CarsShop_NextCarBtn = arrow(menu, Side::Right, step(LegacyArrowCommand::Next));
    // The groups must exist by now, since the hub takes their nodes through them.
    hub.Shop_PrevCar_Btn = menus.CarsShop_PrevCarBtn->node();
    hub.Shop_NextCar_Btn = menus.CarsShop_NextCarBtn->node();
}

}  // namespace qv
