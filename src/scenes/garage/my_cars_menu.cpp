/*
 * Builds two pieces of the garage's interface: the menu of owned cars and the popup that sells
 * another car slot. The code here creates nodes, hands references to them to the hub and the
 * navigator, and turns clicks into hub commands; what a command does is decided in the hub. The
 * slots themselves are not made here: the hub gets the strip's content node and a slot template.
 * Within the menu, the info panel comes before the action row, since the row is placed inside it.
 */
#include "garage/hub/car_buttons.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/hub_screens.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr int slotPrice = 5000;

// Fills one face of a slot that holds no car: an icon set 9 units off the centre, with the caption
// docked along the bottom. Returns the new node so that the caller can keep it as that face.
Node& vacancy(Node& tile, std::string name, Icon icon, Color color, Text caption) {
    Node& node = kit::area(tile, std::move(name));
    kit::place(kit::icon(node, "icon", icon, 24), anchor::center, {0, 9}, Vec2(24)).setColor(color);
    kit::dock(kit::note(node, "caption", std::move(caption)), Side::Bottom, 20, 4);
    return node;
}

Template slotButton() {
    const std::array backgrounds{tileBackground("#3a4860", "#141c29"), tileBackground("#b9741f", "#3a2410"),
                                 tileBackground("#1a2230", "#10161f"), tileBackground("#2a2417", "#14110b")};
    // The backgrounds are captured by value because the template's function runs after slotButton
    // has returned, when the local array is gone.
    return {"slot", [backgrounds](Node& node) {
                const CarTile tile = carTile(node);
                auto& slot = node.add<MyCars_Btn_Input>();
                slot.BtnBgSprite = backgrounds;
                slot.BG_Image = tile.background;
                slot.Car_Icon = tile.picture;
                slot.CarClass_Icon = tile.classBadge;
                slot.CarModel_Txt = tile.name;
                slot.Active_State = tile.marker;
                slot.BorderFlow = tile.frame;
                slot.Normal_BG = tile.content;
                // Every slot gets both vacant faces beside its normal content, whatever it will
                // show, so one template serves a filled, an empty and a locked slot.
                slot.NewSlot_BG = vacancy(node, "empty", icons::plus, palette.faintText, "جایگاه خالی");
                slot.Lock_BG = vacancy(node, "lock", icons::lock, palette.gold, "خرید جایگاه");
                tile.button.clicked.connect([&slot] { slot.MyCarBtn_Click(); });
            }};
}

void buildActions(MenuGame_M& hub, Node& panel) {
    // The id is copied into the action, while the hub is held by reference and has to outlive the
    // buttons.
    const auto command = [&hub](MyCarsCommand id) { return [&hub, id] { hub.MyCarsManager(id); }; };
    Node& row = kit::dock(kit::row(panel, "actions", {.spacing = 6}), Side::Bottom, kit::controlHeight, 10);
    hub.MyCars_SelectCarBtn =
        kit::grow(kit::button(row, {"select", icons::check, "انتخاب", command(MyCarsCommand::Select), kit::Primary}))
            .node();
    hub.MyCars_CustomizeCarBtn =
        kit::grow(kit::button(row, {"restyle", icons::paint, "ظاهر", command(MyCarsCommand::Customize)})).node();
    hub.MyCars_LavazemiCarBtn =
        kit::grow(kit::button(row, {"equip", icons::tools, "لوازم", command(MyCarsCommand::Accessories)})).node();
}

}  // namespace

void buildMyCarsMenu(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& menu = garage.addMenu("ownCars");
    navigator.MyCars = menu;
    // The close action is stored with the menu's id and title, so the navigator can close this
    // menu without knowing the hub's commands.
    navigator.ListOfUIMenu.push_back({menus::myCars, "ماشین‌های من", menus::general,
                                      [&hub] { hub.MyCarsManager(MyCarsCommand::Close); }});
    garage.entries.myCars->clicked.connect([&hub] { hub.MyCarsManager(MyCarsCommand::Open); });

    // Must be set before the next two statements, which both reach the panel through this field.
    hub.MyCars_CarInfoData = carInfoPanel(hub, menu);
    navigator.MyCars_CarsInfo = rest(rectOf(hub.MyCars_CarInfoData->node()), navigator.places.myCarsInfo);
    buildActions(hub, hub.MyCars_CarInfoData->node());

    hub.MyCars_PrevCar_Btn =
        carArrow(menu, Side::Left, [&hub] { hub.MyCarsNextAndPrevCars_Btn(ArrowCommand::Previous); });
    hub.MyCars_NextCar_Btn = carArrow(menu, Side::Right, [&hub] { hub.MyCarsNextAndPrevCars_Btn(ArrowCommand::Next); });
    // These read the arrows back from the hub, so both arrows must have been stored there first.
    navigator.MyCars_PrevCar_Btn = rest(rectOf(*hub.MyCars_PrevCar_Btn), navigator.places.myCarsPrevious);
    navigator.MyCars_NextCar_Btn = rest(rectOf(*hub.MyCars_NextCar_Btn), navigator.places.myCarsNext);

    ScrollView& strip = carStrip(menu);
    navigator.MyCars_AllCars = rest(strip.rect(), navigator.places.myCarsCars);
    hub.MyCars_AllCarsBtn_Parrent = strip.content();
    hub.MyCars_CarBtn_Prefab = slotButton();
    navigator.MyCars_CarsSorting = rest(hang(sortButton(garage, menu), anchor::bottomLeft, {124, 36}, Vec2(81, 16)),
                                        navigator.places.myCarsSorting);
}

void buildSlotPopup(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    Node& panel = kit::dialog(garage.popupLayer, "newSlot", "جایگاه جدید", 400);
    // A purchase without a free slot opens it together with the toast that says so.
    placeBelowToasts(panel);
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    garage.navigator.CarsNewSlot_PopUp = parts.root;
    garage.navigator.CarsNewSlot_Bg_Black = parts.shade;
    garage.navigator.CarsNewSlot_BG = parts.panel;

    // The hub receives the price as a number and the price tag as a separate field; nothing here
    // writes 5000 into the tag.
    hub.CarsNewSlot_Price = slotPrice;
    hub.CarsNewSlot_Icon = Sprite::svg("pictures/car_slot.svg");
    kit::sized(kit::image(panel, "picture", hub.CarsNewSlot_Icon), {0, 96});
    kit::label(panel, "text",
               "با هر جایگاه، یک ماشین بیشتر در گاراژ جا می‌شود.");
    hub.CarsNewSlot_PriceTxt = kit::priceTag(panel, "price");
    const auto command = [&hub](SlotCommand id) { return [&hub, id] { hub.CarsNewSlot_Manager(id); }; };
    Node& buttons = kit::buttonRow(panel, {
                                              {"buy", icons::cart, "خرید", command(SlotCommand::Buy), kit::Primary},
                                              {"advert", icons::video, "رایگان", command(SlotCommand::Advert)},
                                              {"close", icons::close, "بستن", command(SlotCommand::Close)},
                                          });
    // The lookup goes by the name in the button list above, so the two strings must change
    // together.
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    // The popup is built visible and hidden as the last step, so it starts closed.
    parts.root.hide();
}

}  // namespace qv
