// The menus that sell fuel and repairs, the black screen of a reset, and the city's gas stations and reset zones.
#include "art/city/city.h"
#include "engine/physics/trigger.h"
#include "foundation/culture.h"
#include "legacy/driving/drive_adverts.h"
#include "legacy/driving/gas_station.h"
#include "legacy/menu/legacy_keys.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "scenes/shared/adverts.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

// Coins of "QvCoin". Fuel is sold by the fifth of a tank, cheaper at a station than on the roadside.
constexpr int repairPrice = 300, roadsideFuelPrice = 100, stationFuelPrice = 60;
// One width for the roadside, station and repair dialogs.
constexpr float dialogWidth = 400;

/// Keeps the label on its node at the player's coins.
struct LegacyBalance : Widget {
    // Reads the saved coins at each arrange and keeps no copy, so a purchase shows the next time
    // the label is arranged.
    void arrange() override { node().get<Label>()->setText(groupedText(prefs().get(keys::legacyCoins))); }
};

/// A dialog with the player's coins in its top corner, hidden below the screen.
Node& upkeepDialog(LegacyDrive& drive, std::string name, Text title) {
    Node& panel = kit::dialog(drive.menuLayer, std::move(name), std::move(title), dialogWidth);
    Label& coins = kit::priceTag(panel, "balance");
    coins.node().add<LegacyBalance>();
    // Takes the tag out of the dialog's stacked rows, whose layout would otherwise override the
    // pinned place.
    rectOf(kit::pin(kit::frameOf(coins), anchor::topLeft, {12, -17}, {110, 30})).ignoresLayout = true;
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    // The shade, the panel and the root are each put in their closed state. Hiding the root alone
    // would leave the shade and the panel looking open at the moment the root is shown again.
    parts.shade.setAlpha(0);
    parts.panel.rect().setLocalPosition(drive.panels.places.upkeepHidden);
    parts.root.hide();
    return panel;
}

// Call it once all the panel's buttons are made: `UIElements` gets just those that exist at this
// moment, and one added later would be left out.
GameDialog partsOf(Node& panel) {
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    GameDialog dialog{.Dialog = parts.root, .Bg = parts.shade, .Panel = parts.panel.rect()};
    for (Button* button : panel.allBelow<Button>()) dialog.UIElements.push_back(button->rect());
    return dialog;
}

// What the two fuel menus must hand on, each to its own fields of `hub.fuel`. The references point
// into the panel's nodes and last as long as they do.
struct FuelMenuParts {
    Image& tank;
    Button &buy, &back;
};

/// The tank, a row that buys a fifth of it for coins or fills it for an advert, and the way back to the road.
FuelMenuParts fuelMenu(Node& panel, Text description, kit::Action buy, kit::Action advert, kit::Action back) {
    // Builds the part that both fuel menus share and leaves the hub alone; the callers decide
    // which codes the actions send and where the returned widgets go.
    kit::label(panel, "description", std::move(description));
    Node& level = kit::sized(kit::row(panel, "level", {.spacing = 10}), {0, 28});
    kit::icon(level, "icon", icons::fuel).setColor(kit::paletteOf(panel).gold);
    Image& tank = kit::progressBar(level, "tank");
    kit::grow(kit::frameOf(tank));
    tank.setColor(kit::paletteOf(panel).gold);
    Node& buttons = kit::buttonRow(panel, {{"buy", icons::coins, {}, std::move(buy), kit::Primary},
                                           {"advert", icons::video, "باک پر، با تبلیغ", std::move(advert)}});
    Button& backButton = kit::button(panel, {"back", icons::road, "ادامه رانندگی", std::move(back)});
    kit::sized(backButton, {0, kit::controlHeight});
    // "buy" is looked up by the name given in the row above, and the result is used directly, so a
    // new name has to be set in both places.
    return {tank, *buttons.find("buy")->get<Button>(), backButton};
}

// The menu for a tank that runs dry on the road, which the fuel button on the HUD opens too. Every
// button, that one included, calls the same method of the hub and differs only in its code.
void buildFuelEndMenu(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    // Makes a click handler with one code fixed in it. It refers to the hub itself and not to this
    // function's locals, so it still works after the function returns, for as long as the hub
    // lives.
    const auto code = [&hub](LegacyFuelCode id) {
        return [&hub, id] { hub.CarEndFuelSystem_Manager(static_cast<int>(id)); };
    };
    Node& panel = upkeepDialog(drive, "fuelEndMenu", "امداد سوخت");
    const FuelMenuParts parts =
        fuelMenu(panel, "هر خرید یک پنجم باک را پر می‌کند.", code(LegacyFuelCode::Buy),
                 code(LegacyFuelCode::Advert), code(LegacyFuelCode::Leave));
    parts.back.bindKey(Key::Escape);
    hub.fuel.End_FuelFill_Img = parts.tank;
    hub.fuel.End_FuelCoinBtn = parts.buy.node();
    hub.fuel.FuelEndMenu_BackBtn = parts.back.node();
    hub.fuel.End_Fuel_Price = roadsideFuelPrice;
    // Taken after `fuelMenu` has made the buttons, so that all of them are in the dialog's list.
    drive.panels.FuelEnd = partsOf(panel);

    drive.controls.fuel.clicked.connect(code(LegacyFuelCode::OpenFromHud));
    hub.fuel.UIFuelMenuBtn = drive.controls.fuel.node();
    // The older gauge is a whole ring, of which an empty tank still shows a good third.
    for (const char* ring : {"track", "gauge"}) {
        // The track and the gauge get the same fill and angle, so that the gauge runs exactly
        // along its track.
        Image& arc = *drive.controls.fuel.node().find(ring)->get<Image>();
        arc.setFill(1);
        arc.rect().setAngle(0);
    }
    hub.fuel.MapFuelFill_Img = drive.controls.fuelGauge;
}

// The same widgets as the roadside menu, but with the station's method, codes, fields and price.
// Five fifths cost 5 × 60 = 300 coins here and 5 × 100 = 500 on the roadside. Unlike the other two
// menus, it is tied to no button on the HUD.
void buildGasStationMenu(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    const auto code = [&hub](LegacyStationCode id) {
        return [&hub, id] { hub.GasStationFuel_Manager(static_cast<int>(id)); };
    };
    Node& panel = upkeepDialog(drive, "gasStationMenu", "جایگاه سوخت");
    const FuelMenuParts parts =
        fuelMenu(panel, "خوش آمدید! هر بار یک پنجم باک پر می‌شود.",
                 code(LegacyStationCode::Buy), code(LegacyStationCode::Advert), code(LegacyStationCode::Leave));
    parts.back.bindKey(Key::Escape);
    hub.fuel.GasStationFill_Img = parts.tank;
    hub.fuel.GasStation_FuelCoinBtn = parts.buy.node();
    hub.fuel.GasStationEndMenu_BackBtn = parts.back.node();
    hub.fuel.GasStation_Price = stationFuelPrice;
    drive.panels.FuelStationEnd = partsOf(panel);
}

// Wired like the fuel menus, with its own method and codes: the HUD's repair button sends `Open`,
// and the dialog's two buttons send `Buy` and `Close`.
void buildRepairMenu(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    const auto code = [&hub](LegacyRepairCode id) {
        return [&hub, id] { hub.CarDamageSystem_Manager(static_cast<int>(id)); };
    };
    Node& panel = upkeepDialog(drive, "repairMenu", "تعمیر ماشین");
    kit::label(panel, "description",
               "ماشین آسیب‌دیده کندتر می‌رود؛ تعمیرش کنید.");
    Node& buttons = kit::buttonRow(panel, {{"buy", icons::coins, {}, code(LegacyRepairCode::Buy), kit::Primary},
                                           {"close", icons::close, "بستن", code(LegacyRepairCode::Close)}});
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    // The hub gets the buy button's own label together with the price, so the amount is not
    // written into the dialog here.
    hub.repair.CarDamagePriceText = kit::labelOf(*buttons.find("buy")->get<Button>());
    hub.repair.CarDamage_Price = repairPrice;

    // This dialog is kept as three separate fields and not as a `GameDialog`, so the list of
    // buttons that `partsOf` gathers goes no further.
    const GameDialog parts = partsOf(panel);
    drive.panels.CarRepair_MenuDialog = parts.Dialog;
    drive.panels.CarRepair_MenuBg = parts.Bg;
    drive.panels.CarRepair_Menu = parts.Panel;

    drive.controls.repair.clicked.connect(code(LegacyRepairCode::Open));
    hub.repair.CarRepairBtn = drive.controls.repair.node();
}

void buildResetControls(LegacyDrive& drive) {
    GameplayManager& hub = drive.hub;
    drive.controls.reset.clicked.connect(hub, [&hub] { hub.ResetPosition_Btn(); });
    hub.positionReset.ResetPositionBtn = drive.controls.reset.node();
    // A plain black image stretched over the popup layer. It starts both transparent and hidden,
    // so that showing the node does not flash black before a fade begins.
    Image& black = kit::stretch(kit::image(drive.popupLayer, "blackScreen", {}, rgb(0x000000)));
    hub.positionReset.BlackScreenDelayAnim = black.node().add<Group>();
    hub.positionReset.BlackScreenDelayAnim->setAlpha(0);
    black.node().hide();

    // A car that falls out of the world comes back to its last reset point.
    Node& below = drive.root.addChild("belowTheWorld");
    // The box is 200 high round a centre at -200, so its top lies at -100 and its bottom at -300.
    // That depth keeps a fast faller from passing through between two physics steps. It has no
    // reset point of its own.
    below.setPosition({0, -200, 0});
    below.add<Trigger>(Shape::box({8000, 200, 8000}));
    below.add<ResetPos_Trigger>().IS_AutoResetPos = true;
}

// Needs the "rules" node under the root and the hub's notification manager to exist already, as
// both are used without a test. The adverts and the hub are linked both ways: one gets the hub
// when it is made, the other gets the adverts in a field.
void buildFuelAdverts(LegacyDrive& drive) {
    auto& adverts = drive.root.find("rules")->add<LegacyDriveAdverts>(drive.hub);
    drive.hub.fuel.FuelAdverts = adverts;
    // Its refusals share the toasts' canvas.
    Node& toasts = drive.hub.NotificationManager_Script->node();
    // A second notification component on the same node, which is also the parent of the toasts it
    // makes.
    auto& refusals = toasts.add<Notification_M>();
    refusals.Notification_Prefab = toastTemplate();
    refusals.AllNotification_Parrent = toasts;
    buildAdvertLoading(drive.root, adverts, refusals);
}

}  // namespace

// The layers, the HUD's controls and the hidden place of the panels must be ready before this
// runs. None of the five functions reads a field that another one sets, so their order matters
// only for the order of nodes within a layer.
void buildLegacyUpkeepMenus(LegacyDrive& drive) {
    buildFuelEndMenu(drive);
    buildGasStationMenu(drive);
    buildRepairMenu(drive);
    buildResetControls(drive);
    buildFuelAdverts(drive);
}

// Call it when the city's plan is complete. Each zone and station gets the hub here, so that it
// can report to the same object that the menus call.
void buildLegacyCityZones(LegacyDrive& drive, const City& city) {
    Node& zones = drive.root.addChild("zones");
    // Makes a node at the volume's centre with a box trigger round it, and returns the node so
    // that the caller can add the component that answers to the trigger.
    const auto volume = [&zones](std::string name, const CityVolume& volume) -> Node& {
        Node& node = zones.addChild(std::move(name));
        node.setPosition(volume.centre);
        node.add<Trigger>(Shape::box(volume.size));
        return node;
    };
    for (const ResetZone& plan : city.resetZones) {
        auto& zone = volume("resetZone", plan.volume).add<ResetPos_Trigger>();
        zone.IS_AutoResetPos = plan.automatic;
        zone.GPM_Script = drive.hub;
        // A zone without a point of its own leaves `Spwan_Pos` unset.
        if (!plan.resetPoint) continue;
        zone.Spwan_Pos = zone.node().addChild("resetPoint");
        // The plan gives the point in world space, while the zone's node already stands at the
        // volume's centre. With the centre at x = 100 and the point at x = 120, the child ends up
        // at a local x of 20; a local pose would have put it at 220.
        zone.Spwan_Pos->setWorldPose(*plan.resetPoint);
    }
    for (const FuelStop& stop : city.fuelStops) {
        auto& station = volume("gasStation", stop.forecourt).add<GasStation_Manager>();
        station.GameplayM_Script = drive.hub;
        station.GasSation_Icon = stop.sign;
    }
}

}  // namespace qv
