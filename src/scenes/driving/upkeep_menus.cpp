// The menus that sell fuel and repairs.
#include "foundation/wallet/enc_val.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/instruments.h"
#include "scenes/kit/kit.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

using instruments::picture;

// Coins. Fuel is priced by the step.
constexpr int repairPrice = 400, roadsideFuelPrice = 120, stationFuelPrice = 70;

/// Keeps the label on its node at the player's coins.
struct Balance : Widget {
    // The text is read anew whenever the widget is arranged, so nobody has to push a new balance
    // into it. A Label must sit on the same node.
    void arrange() override { node().get<Label>()->setText(EncVal::GeValTx()); }
};

/// Colours a mark by the damage on one side of the player's car.
struct DamageMark : Widget {
    explicit DamageMark(DamageZone zone) : zone(zone) {}

    // Without an active vehicle the mark keeps the colour it had. Needs an Image on the same node.
    void arrange() override {
        if (!fleet().activePlayerVehicle) return;
        const kit::Palette& palette = kit::paletteOf(node());
        const float damage = fleet().activePlayerVehicle->damage.of(zone);
        // Exactly zero damage shows as good. Anything above starts at the accent colour and
        // reaches the bad one at half damage: 0.25 is halfway, and 0.5 or more is fully bad.
        node().get<Image>()->setColor(damage == 0 ? palette.good
                                                  : glm::mix(palette.accent, palette.bad, clamp01(2 * damage)));
    }

    DamageZone zone;
};

/// A dialog with the player's coins in one top corner, and in the other a button that these keys press too.
Node& shopDialog(Node& canvas, std::string name, Text title, kit::Action close, const drivingKeys::Keys& keys) {
    // Builds the shell that both menus share and returns its panel, to which the caller adds the
    // content. Escape closes the dialog in addition to the given keys.
    Node& panel = kit::dialog(canvas, std::move(name), std::move(title), 440);
    Button& button = kit::iconButton(panel, "close", icons::close, std::move(close)).bindKey(Key::Escape);
    for (const Key key : keys) button.bindKey(key);
    // The panel lays out its children in turn. Ignoring that layout keeps the button in its
    // corner, and the balance below does the same.
    kit::pin(button, anchor::topRight, {-12, -12}, Vec2(kit::controlHeight)).rect().ignoresLayout = true;
    Label& coins = kit::priceTag(panel, "balance");
    coins.node().add<Balance>();
    rectOf(kit::pin(kit::frameOf(coins), anchor::topLeft, {12, -17}, {104, 30})).ignoresLayout = true;
    // Hides the root and not just the panel, so that the shade behind the dialog goes too.
    kit::partsOfDialog(panel).root.hide();
    return panel;
}

/// Returns the label of the price.
Label& paymentRow(Node& panel, kit::Action pay, Text freeOffer, kit::Action advert) {
    // The pay button starts without text, because its price is written later through the returned
    // label.
    Node& row = kit::buttonRow(panel, {{"pay", icons::coins, {}, std::move(pay), kit::Primary},
                                       {"advert", icons::video, std::move(freeOffer), std::move(advert)}});
    // findBelow() yields the first button of the row, so "pay" has to stay ahead of "advert" in
    // the list above.
    return kit::labelOf(*row.findBelow<Button>());
}

// The turned picture of 84 by 168 covers 168 by 84, which fits the card's height of 128. Each mark
// sits just outside it: 94 is half of 168 plus 10, and 51 is half of 84 plus 9. With the nose to
// the right, the car's left side is at the top.
void buildDamageChart(Node& panel) {
    Node& chart = kit::sized(kit::card(panel, "damage"), {0, 128});
    // The car lies on its side, with its nose to the right.
    kit::sized(kit::image(chart, "car", picture("car_top")), {84, 168}).rect().setAngle(-90);
    // Each mark is an image with its own DamageMark, which recolours it later; no colour is set
    // here.
    const auto mark = [&](std::string name, DamageZone zone, Vec2 position, Vec2 size) {
        kit::place(kit::image(chart, std::move(name), Sprite::circle()), anchor::center, position, size)
            .node()
            .add<DamageMark>(zone);
    };
    mark("front", DamageZone::Front, {94, 0}, {8, 64});
    mark("rear", DamageZone::Rear, {-94, 0}, {8, 64});
    mark("left", DamageZone::Left, {0, 51}, {140, 8});
    mark("right", DamageZone::Right, {0, -51}, {140, 8});
}

// Builds the card for one way of buying fuel. `name` picks both the node's name and the picture,
// so "roadside" needs a picture "fuel_roadside". The name and description in the result are left
// for the caller to set.
FuelMenu_Input fuelLayout(Node& panel, GPlay_Manager& hub, const char* name, int price) {
    const kit::Palette& palette = kit::paletteOf(panel);
    Node& card = kit::sized(kit::card(panel, name), {0, 112});
    kit::pin(kit::image(card, "picture", picture(fmt::format("fuel_{}", name))), anchor::right, {-10, 0}, Vec2(92));

    // The tank is a row of cells, and the slider's knob stops at their ends. Both fill from the right, as the dialog
    // reads.
    constexpr Vec2 tankSize{250, 36};
    constexpr float tankX = 28, knobRoom = 10;
    Node& tank = kit::image(card, "tank", Sprite::rounded(7), palette.sunken).node();
    kit::pin(tank, anchor::topLeft, {tankX, -14}, tankSize);
    Image& fill = kit::image(tank, "fill", Sprite::rounded(7), palette.gold);
    fill.fillStyle = Fill::FromRight;
    fill.gradient = {Color(1), {1, 0.68f, 0.4f, 1}};
    // Draws the lines between cells and none at the ends, hence from 1 to fuelSteps - 1. The
    // product is a float before it is divided, so widths that do not divide evenly are not cut to
    // whole units. With 4 steps the lines would stand at 62.5, 125 and 187.5.
    for (int step = 1; step < fuelSteps; ++step)
        kit::place(kit::image(tank, fmt::format("line{}", step), {}, rgb(0x222d3f)), anchor::left,
                   {tankSize.x * step / fuelSteps, 0}, {3, tankSize.y});
    Slider& slider = kit::slider(card, "steps", {0, fuelSteps, true}, Side::Right);
    // The slider reaches 10 units past the tank on both sides: it starts at 18 and is 270 wide.
    // The middle of the knob can then travel from 28 to 278, exactly the ends of the tank.
    kit::pin(slider, anchor::topLeft, {tankX - knobRoom, -50}, {tankSize.x + 2 * knobRoom, 36});
    // The sliders of both cards call the same handler, which is not told which of them moved.
    slider.changed.connect(hub, [&hub] { hub.OnChangeCarFuel_Slider(); });
    kit::pin(kit::note(card, "rate", fmt::format("هر خانه {} سکه", price)), anchor::bottomLeft, {tankX, 6},
             {tankSize.x, 20});
    return {.PricePerIndex = price, .Menu = card, .Slider = slider, .Fill_Slider = fill};
}

}  // namespace

// Wires the button on the controls, the dialog and the hub together. The controls must exist
// already, since their button and warning are used here.
void buildRepairMenu(DrivingScene& scene) {
    GPlay_Manager& hub = scene.hub;
    // Makes a callback for one command. `id` is copied, because the parameter is gone once the
    // outer lambda returns; the hub is held by reference and must outlive the buttons.
    const auto command = [&hub](RepairCommand id) { return [&hub, id] { hub.CarRepairMenu_Manager(id); }; };
    scene.controls.repair.clicked.connect(command(RepairCommand::Open));
    hub.carRepair.RepairCarBtn_WarIcon = scene.controls.repairWarning;
    hub.carRepair.CarRepairPrice = repairPrice;

    Node& panel =
        shopDialog(scene.canvas, "repairMenu", "تعمیر ماشین", command(RepairCommand::Close), drivingKeys::repair);
    kit::label(
        panel, "description",
        "ماشین آسیب‌دیده کندتر می‌رود. تعمیرش کنید تا مثل روز اول "
        "شود.");
    buildDamageChart(panel);
    hub.carRepair.CarRepairEncBtn =
        paymentRow(panel, command(RepairCommand::Pay), "تعمیر رایگان", command(RepairCommand::Advert));

    // The animation manager takes root, shade and panel apart, so that the background can fade
    // while the panel moves.
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    scene.panels.CarRepair_Menu = parts.root;
    scene.panels.CarRepairMenu_BlackBG = parts.shade;
    scene.panels.CarRepair_Panel = rectOf(panel);
}

// One dialog serves both ways of buying fuel, which is why it is created without a title: name,
// description, price and card come from the entry in use.
void buildFuelMenu(DrivingScene& scene) {
    GPlay_Manager& hub = scene.hub;
    const auto command = [&hub](FuelCommand id) { return [&hub, id] { hub.CarFuelMenu_Manager(id); }; };
    // The button on the controls always asks for roadside fuel, the dearer of the two prices.
    scene.controls.fuel.clicked.connect([&hub] { hub.FuelOpenMenu_Manager(FuelMode::Roadside); });
    hub.carFuel.CarFuelBtn = scene.controls.fuel.node();
    hub.carFuel.FuelCarBtn_WarIcon = scene.controls.fuelWarning;
    hub.carFuel.FuelgaugeUI_Fill = scene.controls.fuelGauge;

    Node& panel = shopDialog(scene.canvas, "fuelMenu", {}, command(FuelCommand::Close), drivingKeys::fuel);
    hub.carFuel.FuelDescription_txt = kit::label(panel, "description");
    FuelMenu_Input roadside = fuelLayout(panel, hub, "roadside", roadsideFuelPrice);
    roadside.Name = "امداد سوخت";
    roadside.Description =
        "بنزین را همین‌جا تحویل بگیرید. در جایگاه ارزان‌تر است.";
    FuelMenu_Input station = fuelLayout(panel, hub, "station", stationFuelPrice);
    station.Name = "جایگاه سوخت";
    station.Description = "خوش آمدید! باک را تا کجا پر کنیم؟";
    // The list takes copies, so names and descriptions have to be set before this line. Roadside
    // is entry 0 and station entry 1.
    hub.carFuel.ListOfCarFuel_Data = {roadside, station};

    Node& level = kit::sized(kit::row(panel, "level", {.align = 0.5f}), {0, 28});
    kit::label(level, "caption", "سوخت باک").setColor(kit::paletteOf(panel).faintText);
    hub.carFuel.FuelCount_Txt = kit::title(level, "count").setColor(kit::paletteOf(panel).gold);
    // Keeps the label of the price, so that its text can follow the slider.
    hub.carFuel.FillFuelEnc_Btn =
        paymentRow(panel, command(FuelCommand::Pay), "باک پر، رایگان", command(FuelCommand::Advert));

    const kit::DialogParts parts = kit::partsOfDialog(panel);
    hub.carFuel.FuelTitle_txt = parts.title;
    scene.panels.CarFuel_Menu = parts.root;
    scene.panels.CarFuelMenu_BlackBG = parts.shade;
    scene.panels.CarFuel_Panel = rectOf(panel);
}

}  // namespace qv
