/*
 * Builds the garage's my-cars screen, the two dialogs that offer a new car slot, and the photo
 * mode. `buildLegacyMyCars` is the entry point and runs the other builders. They create nodes,
 * store them in fields of the hub and of `MenuAnimationManager`, and send clicks back to the hub
 * as commands. The `myCars` and `carName` entries must exist beforehand, because their clicks are
 * connected here. The hung pieces start at the `hidden` positions from `menus.places`.
 */
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

// The dock is two controls and one gap of 6 high, which is room for two buttons, although three
// are made. Customize and upgrade therefore start hidden and select has the column to itself.
void buildActions(LegacyGarageLayout& garage, Node& panel) {
    Menu_GameManager& hub = garage.hub;
    // The inner lambda copies `id`, since the parameter is gone once `command` returns. The hub is
    // held by reference and has to outlive the buttons.
    const auto command = [&hub](LegacyMyCarsCommand id) { return [&hub, id] { hub.MyCarsManager(id); }; };
    Node& column = kit::dock(kit::column(panel, "actions", {.spacing = 6}), Side::Bottom, 2 * kit::controlHeight + 6,
                             {10, 0, 10, 10});
    hub.SelectCar_Btn =
        kit::button(column, {"select", icons::check, "انتخاب", command(LegacyMyCarsCommand::Select), kit::Primary})
            .node();
    Button& customize = kit::button(column, {"restyle", icons::paint, "ظاهر"});
    Button& upgrade = kit::button(column, {"upgrade", icons::upgrade, "ارتقا"});
    // These two buttons get no action here. They are published as entries so that a click can be
    // connected to them, while the hub keeps their nodes to show and hide them.
    garage.entries.myCarsCustomize = customize;
    garage.entries.myCarsUpgrade = upgrade;
    hub.MyCarsCutomize_Btn = customize.node();
    hub.MyCarsUpgrade_Btn = upgrade.node();
    hub.MyCarsCutomize_Btn->hide();
    hub.MyCarsUpgrade_Btn->hide();
}

// Serves both the my-cars and the shop dialog. `slot` and `price` are outputs: they are filled
// with the new dialog and its price label, so each caller passes its own fields.
void buildSlotDialog(LegacyGarageLayout& garage, LegacyDialog& slot, std::string name, Ref<Label>& price,
                     const std::function<void(LegacySlotCommand)>& command) {
    slot = garage.addDialog(std::move(name), "جایگاه جدید", 340);
    Node& panel = slot.Panel->node();
    placeBelowToasts(panel);  // It opens with the toast that says a slot is wanted, and refuses with one.
    kit::sized(kit::image(panel, "picture", Sprite::svg("pictures/car_slot.svg")), {0, 90});
    kit::label(panel, "text",
               "با هر جایگاه، یک ماشین بیشتر در گاراژ جا می‌شود.");
    price = kit::priceTag(panel, "price");
    // Each button copies `command`. The caller's function object is a temporary that ends with the
    // call, so a captured reference would dangle by the first click.
    Node& buttons = kit::buttonRow(
        panel, {{"buy", icons::cart, "خرید", [command] { command(LegacySlotCommand::Buy); }, kit::Primary},
                {"close", icons::close, "بستن", [command] { command(LegacySlotCommand::Close); }}});
    // The lookup goes by the name given in the row above, so the two have to change together.
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
}

void buildPhotoMode(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    Node& menu = garage.addMenu("photo");
    menus.PhotoShot_MenuDialog = menu;
    Node& column = kit::column(menu, "tools", {.spacing = 10, .padding = {8, 10}});
    column.add<Image>(Sprite::rounded(kit::panelRadius), kit::paletteOf(menu).panel);
    menus.PhotoShot_RightMenu = hang(column, anchor::right, {64, 128});
    // The position is set on what `hang` returns, so hanging comes first; the tools then wait at
    // their hidden place.
    menus.PhotoShot_RightMenu->setPosition(menus.places.photoMenu.hidden);
    Button& take = kit::iconButton(
        column, "take", icons::camera, [&hub] { hub.Photoshot_Manager(PhotoCommand::Take); }, kit::Primary);
    Button& back = kit::iconButton(column, "back", icons::back, [&hub] { hub.Photoshot_Manager(PhotoCommand::Close); });
    back.bindKey(Key::Escape);
    menus.PhotoShot_UIElement = {take.rect(), back.rect()};
}

}  // namespace

void buildLegacyMyCars(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    Node& menu = garage.addMenu("myCars");
    // One node is recorded twice, for the animation and for the hub, so both act on the same menu.
    menus.MyCars_MenuDialog = hub.MyCars_UI = menu;
    const auto open = [&hub] { hub.MyCarsManager(LegacyMyCarsCommand::Open); };
    // The my-cars entry and the car's name are two ways into the same screen and send the same
    // command.
    garage.entries.myCars->clicked.connect(open);
    garage.entries.carName->clicked.connect(open);

    Button& back = backButton(menu, [&hub] { hub.MyCarsManager(LegacyMyCarsCommand::Close); });
    menus.MyCars_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.MyCars_BackBtn->setPosition(menus.places.myCarsBack.hidden);

    Node& name = carNamePanel(menu, "name", hub.MyCarHeader);
    hub.CurrentCarsInfo_Panel = name;
    menus.MyCars_CarsName = hang(name, anchor::topLeft, {170, 52});
    menus.MyCars_CarsName->setPosition(menus.places.myCarsName.hidden);

    Node& info = carStatsPanel(menu, {170, 250}, hub.MyCarStats);
    hub.MyCarsInfo_Panel = info;
    // The buttons are docked inside the stats panel, so they travel with it when it is moved.
    buildActions(garage, info);
    menus.MyCars_CarsInfoPanel = hang(info, anchor::right, {170, 250});
    menus.MyCars_CarsInfoPanel->setPosition(menus.places.myCarsInfo.hidden);

    Button& photo =
        kit::iconButton(menu, "photo", icons::camera, [&hub] { hub.Photoshot_Manager(PhotoCommand::Open); });
    menus.MyCars_ScreenShotBtn = hang(photo, anchor::bottomLeft, Vec2(44));
    menus.MyCars_ScreenShotBtn->setPosition(menus.places.myCarsPhoto.hidden);

    ScrollView& strip = carStrip(menu);
    // The view's own rect is what gets moved, while the car buttons go under its content below.
    // Keeping the two apart leaves the sliding of the strip independent of its scrolling.
    menus.MyCars_AllCars = strip.rect();
    hang(strip, anchor::bottom, {640, 62});
    menus.MyCars_AllCars->setPosition(menus.places.myCarsCars.hidden);
    hub.MyAllCarBtn_Parrent = strip.content();
    // This is a template for a car's button; no button is added to the strip here.
    hub.MyCar_Prefab = myCarButton();

    // The two dialogs differ in name, price label and handler: this one reports to
    // `Add_MyCars_Count`, the next to `Shop_NCarsSlot_Count`.
    buildSlotDialog(garage, menus.MyCars_NSlot, "myCarsSlot", hub.CarSlot_AddPrice_Txt,
                    [&hub](LegacySlotCommand id) { hub.Add_MyCars_Count(id); });
    buildSlotDialog(garage, menus.CarsShop_NSlot, "carShopSlot", hub.CarsShop_CarSlot_AddPrice_Txt,
                    [&hub](LegacySlotCommand id) { hub.Shop_NCarsSlot_Count(id); });
    buildPhotoMode(garage);
}

}  // namespace qv
