/*
 * Builds the driving controls as one hidden tree of nodes and fills in the components that work
 * them. The components are added to the root first, and each builder then creates its elements and
 * stores references to them in the touch controls, the dashboard or its inputs. Gears, lights and
 * engine are connected to the inputs here, while other buttons are returned in `DrivingControls`
 * for the scene to bind. Elements start at a corner of the screen, and `handOver` later finds them
 * by name for the animation manager. The countdown and the minimap markers are separate and need
 * none of this.
 */
#include "scenes/driving/driving_controls.h"

#include "driving/fuel/fuel_menu_input.h"
#include "driving/hub/gplay_animation_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "foundation/texts.h"
#include "scenes/driving/instruments.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/icons.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/player_controls.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

using namespace instruments;
using Feature = bool VehicleFeatures::*;

/// Anchors an element to a point of its parent, keeping its size.
template <class T>
T& hang(T& element, Vec2 corner, Vec2 position = Vec2(0)) {
    // The element's present size is passed back in, so it has to be sized before it is hung.
    // Without a position it sits right in its corner.
    return kit::place(element, corner, position, kit::sizable(element).size());
}

// Icons are drawn as labels. The button must have one below it, since the result is dereferenced
// at once.
Label& iconOf(const Button& button) {
    return *button.node().findBelow<Label>();
}

// The mark is a disc at a quarter of the selection colour's strength with a full ring of 2 round
// it, both on one node, so hiding or showing that node covers both.
DrivingControls::Switch withMark(Button& button) {
    const Color color = kit::paletteOf(button.node()).selection;
    Node& mark = kit::image(button, "active", Sprite::circle(), withAlpha(color, 0.25f)).node();
    mark.add<Image>(Sprite::ring(2), color);
    mark.hide();
    return {button, mark};
}

// Stores which flag of `VehicleFeatures` belongs to the button, as a pointer to a member, not the
// flag's value. No vehicle is needed while building, and one list serves whichever is driven.
Button& accessory(TouchControls& touch, Button& button, Feature feature) {
    touch.accessories.push_back({button.node(), feature});
    return button;
}

Node& accessoryRow(Node& root, std::string name) {
    return kit::place(kit::row(root, std::move(name), {.spacing = 5}), anchor::topRight, Vec2(0), {250, buttonSize});
}

// A press moves in screen pixels, so the canvas scale is divided out first to make a drag turn
// equally far on any resolution. At a scale of 2, 100 pixels sideways are 50 units and turn the
// camera by 22.5 degrees. The vertical factor is negative and smaller.
void buildLookArea(Node& root, ChaseCamera& camera) {
    constexpr Vec2 degreesPerUnit{0.45f, -0.25f};
    kit::area(root, "look").add<DragArea>().dragged.connect(camera, [&camera, degreesPerUnit](const Press& press) {
        camera.lookAround(press.movement / Canvas::scale() * degreesPerUnit);
    });
}

// Builds every way of steering side by side: arrows, wheel and joystick share the bottom left
// corner, and nothing is chosen here.
void buildSteering(Node& root, TouchControls& touch) {
    touch.left = hang(roundButton(root, "left", icons::back, {}, 92), anchor::bottomLeft);
    touch.right = hang(roundButton(root, "right", icons::forward, {}, 92), anchor::bottomLeft);
    for (const auto& arrow : {touch.left, touch.right}) {
        // The disc is made fainter than the icon on it, so that the road shows through while the
        // arrow stays readable.
        arrow->node().get<Image>()->setAlpha(0.4f);
        iconOf(*arrow).setAlpha(0.85f);
    }
    touch.wheel = hang(steeringWheel(root), anchor::bottomLeft);
    // The joystick's area has no size: it is just a point 145 to the right of the corner and 90
    // above it, from which the stick is laid out.
    touch.stick = joystick(kit::place(kit::area(root, "joystick"), anchor::bottomLeft, {145, 90}, Vec2(0)));
}

// The plain and the gradual gas pedal have the same size and corner, as either can stand in for
// the other. The arrows must exist already, because the last loop goes through them too.
void buildPedals(Node& root, TouchControls& touch, Dashboard& dashboard) {
    constexpr Vec2 gasSize{66, 132};
    const kit::Palette& palette = kit::paletteOf(root);
    touch.gas = hang(pedal(root, "gas", gasSize), anchor::bottomRight);
    touch.gradualGas = hang(gradualPedal(root, gasSize), anchor::bottomRight);
    touch.brake = hang(pedal(root, "brake", {92, 64}), anchor::bottomRight);
    touch.handbrake = hang(roundButton(root, "handbrake", icons::handbrake, {}, 50), anchor::bottomRight);
    touch.nitro = hang(roundButton(root, "nitro", icons::nitro, {}, 48), anchor::bottomRight);
    // Nitro is a pedal and an accessory at once: it is held like the brake, but is also tied to a
    // vehicle's feature. The ring round it goes to the dashboard as its gauge.
    accessory(touch, *touch.nitro, &VehicleFeatures::useNOS);
    dashboard.nitro = gaugeRing(*touch.nitro, "bottle", palette.selection);
    // These are held while driving, so they must not take the focus from other elements. The list
    // copies the references, so they all have to be set by this point.
    for (const auto& held : {touch.left, touch.right, touch.gas, touch.brake, touch.handbrake, touch.nitro})
        held->takesFocus = false;
}

void buildGears(Node& root, DashboardInputs& inputs) {
    inputs.gearLever = hang(gearLever(root), anchor::topRight);
    Button& up = hang(roundButton(root, "gearUp", icons::plus, {}, 46), anchor::bottomRight);
    Button& down = hang(roundButton(root, "gearDown", icons::minus, {}, 46), anchor::bottomRight);
    // Shifts on `pressed`, not on `clicked`, so the gear changes as the finger goes down and not
    // when it lifts.
    up.pressed.connect(inputs, [&inputs] { inputs.shiftUp(); });
    down.pressed.connect(inputs, [&inputs] { inputs.shiftDown(); });
    for (Node* manual : {&inputs.gearLever->node(), &up.node(), &down.node()}) manual->hide();
}

// The strip is exactly five buttons wide. A sixth switch would need a wider strip.
void buildLightSwitches(Node& root, Dashboard& dashboard, DashboardInputs& inputs) {
    Node& strip = hang(glass(root, "lights", {5 * buttonSize, buttonSize}), anchor::topLeft);
    float x = buttonSize / 2;
    // `x` is the middle of the next switch and moves on with each call, so the order of the calls
    // is the order from left to right: the middles lie at 0.5, 1.5 and so on up to 4.5 button
    // sizes. The icon is returned for the dashboard to recolour or replace.
    const auto add = [&](std::string name, Icon icon, const drivingKeys::Keys& keys, std::function<void()> action) {
        Node& node = kit::place(kit::area(strip, std::move(name)), anchor::left, {x, 0}, Vec2(buttonSize));
        node.add<Image>(Sprite::rounded(buttonSize / 2), Color(0));
        tappable(node, keys).clicked.connect(inputs, std::move(action));
        x += buttonSize;
        return &kit::icon(node, "icon", icon, 19);
    };
    // Makes a handler for one side. `side` is copied into it, because the handler outlives this
    // call. The hazard lights use the same method with `All`.
    const auto indicate = [&inputs](Indicators side) { return [&inputs, side] { inputs.toggleIndicators(side); }; };

    dashboard.leftIndicator = add("leftIndicator", icons::back, drivingKeys::leftIndicator, indicate(Indicators::Left));
    dashboard.headLights =
        add("headLights", icons::lowBeam, drivingKeys::headLights, [&inputs] { inputs.stepHeadLights(); });
    dashboard.hazard = add("hazard", icons::hazard, drivingKeys::hazard, indicate(Indicators::All));
    dashboard.fogLights =
        add("fogLights", icons::fogLight, drivingKeys::fogLights, [&inputs] { inputs.stepFogLights(); });
    dashboard.rightIndicator =
        add("rightIndicator", icons::forward, drivingKeys::rightIndicator, indicate(Indicators::Right));
    // The head light switch has a single icon, built as the low beam. The dashboard gets all three
    // pictures to put in it as the lights are stepped through.
    dashboard.smallLightsIcon = icons::smallLights;
    dashboard.lowBeamIcon = icons::lowBeam;
    dashboard.highBeamIcon = icons::highBeam;
}

// The button is built without an icon of its own, as it holds two things: a small icon 6 above the
// middle and a caption 8 below it. The caption has no text yet; the dashboard gets both texts for
// it.
void buildEngineButton(Node& root, Dashboard& dashboard, DashboardInputs& inputs) {
    Button& button = hang(roundButton(root, "engine", {}, drivingKeys::engine, 40), anchor::topRight);
    button.clicked.connect(inputs, [&inputs] { inputs.toggleEngine(); });
    dashboard.engineIcon = hang(kit::icon(button, "icon", icons::power, 19), anchor::center, {0, 6});
    dashboard.engineCaption = kit::place(kit::label(button, "state").setSize(8), anchor::center, {0, -8}, {32, 14});
    dashboard.engineOnText = texts::engineOn;
    dashboard.engineOffText = texts::engineOff;
}

Image& buildFuelGauge(Button& fuel) {
    // An arc is turned by half of its own span, which centres it on the top. If the full gauge
    // were 0.75, the arc would span 270 degrees and be turned by 135, leaving 90 open below.
    const auto ring = [&](std::string name, Color color) -> Image& {
        Image& arc = gaugeRing(fuel, std::move(name), color);
        arc.setFill(fullFuelGauge);
        arc.rect().setAngle(180 * fullFuelGauge);  // The gap is at the bottom.
        return arc;
    };
    ring("track", Color(1, 1, 1, 0.18f));
    // Added after the track and so drawn over it. Only this arc is returned, so the track stays
    // full as the fuel falls.
    return ring("gauge", kit::paletteOf(fuel.node()).gold);
}

// The order of the steps matters: the look area comes first so that everything later lies over it
// and gets its presses before it, and the pedals follow the steering whose arrows they use.
DrivingControls buildAll(Node& root, ChaseCamera& camera, DashboardHub* hub) {
    auto& touch = root.add<TouchControls>();
    auto& dashboard = root.add<Dashboard>();
    auto& inputs = root.add<DashboardInputs>();
    auto& player = root.add<PlayerControls>();
    root.add<Group>();
    // The dashboard and its inputs get the same hub, just as it was passed in.
    dashboard.hub = inputs.hub = hub;
    player.touch = touch;
    player.camera = camera;

    buildLookArea(root, camera);
    buildSteering(root, touch);
    buildPedals(root, touch, dashboard);
    buildGears(root, inputs);
    buildLightSwitches(root, dashboard, inputs);
    buildEngineButton(root, dashboard, inputs);

    const auto topLeft = [&](std::string name, Icon icon, const drivingKeys::Keys& keys) -> Button& {
        return hang(roundButton(root, std::move(name), icon, keys), anchor::topLeft);
    };
    topLeft("view", icons::videoCamera, drivingKeys::camera).clicked.connect(camera, [&camera] { camera.nextView(); });
    // Reset, mirror and repair are named here because each is needed again below, for its group,
    // picture, mark or warning.
    Button& reset = topLeft("reset", icons::reset, drivingKeys::reset);
    Button& mirror = topLeft("mirror", {}, drivingKeys::mirror);
    kit::image(mirror, "picture", picture("mirror"));
    Button& repair = topLeft("repair", icons::wrench, drivingKeys::repair);
    dashboard.repairButton = repair.node();

    Node& dial = hang(speedometer(root, dashboard), anchor::topRight);
    // Fuel and drift are children of the dial, so they move along when the speedometer is moved
    // and need no places of their own in `handOver`.
    Button& fuel = hang(roundButton(dial, "fuel", icons::fuel, drivingKeys::fuel), anchor::center, {-46, -68});
    Image& fuelGauge = buildFuelGauge(fuel);
    Image& fuelWarning = warningMark(fuel);
    fuelWarning.node().hide();
    Button& drift = hang(roundButton(dial, "drift", {}, drivingKeys::drift), anchor::center, {0, -83});
    Image& driftPicture = kit::image(drift, "picture", picture("drift_off"));

    using Has = VehicleFeatures;
    // Makes an accessory in one step: a round button that is hung up and tied to its feature. The
    // parent is either one of the three rows or the root.
    const auto fitted = [&](Node& parent, std::string name, Icon icon, Feature feature,
                            const drivingKeys::Keys& keys = {}) -> Button& {
        return accessory(touch, hang(roundButton(parent, std::move(name), icon, keys), anchor::bottomRight), feature);
    };
    Node &first = accessoryRow(root, "accessories1"), &second = accessoryRow(root, "accessories2");
    Node& third = accessoryRow(root, "accessories3");
    // Initialisers run in the order written, which has to be the order of the fields, and many of
    // them create buttons. That settles the order within the rows: siren, music and pneumatic in
    // the first, dance and crab walk in the second, with jump added behind them.
    DrivingControls controls{
        .root = root,
        .touch = touch,
        .dashboard = dashboard,
        .inputs = inputs,
        .minimap = hang(minimap(root), anchor::topLeft, {95, -66}),
        .pause = topLeft("pause", icons::pause, drivingKeys::pause),
        .reset = reset,
        .repair = repair,
        .fuel = fuel,
        .drift = drift,
        .horn = hang(roundButton(root, "horn", icons::horn, drivingKeys::horn, 44), anchor::topLeft),
        .siren = fitted(first, "siren", icons::siren, &Has::usePoliceSiren, drivingKeys::siren),
        .smoke = fitted(root, "smoke", icons::smoke, &Has::useDodza, drivingKeys::smoke),
        .mirror = withMark(mirror),
        .music = withMark(fitted(first, "music", icons::music, &Has::useMusicPlayer, drivingKeys::music)),
        .pneumatic =
            withMark(fitted(first, "pneumatic", icons::suspension, &Has::usePenumatic, drivingKeys::pneumatic)),
        .dance = withMark(fitted(second, "dance", icons::dance, &Has::useCarDance, drivingKeys::dance)),
        .crabWalk = withMark(fitted(second, "crabWalk", icons::crabWalk, &Has::useCrabWalk, drivingKeys::crabWalk)),
        .gearLever = *inputs.gearLever,
        .resetGroup = reset.node().add<Group>(),
        .repairWarning = warningMark(repair).node().add<Group>(),
        .fuelWarning = fuelWarning,
        .fuelGauge = fuelGauge,
        .driftPicture = driftPicture,
        .driftOn = picture("drift_on"),
        .driftOff = driftPicture.sprite()};

    // No card fits these, so they have no action.
    fitted(second, "jump", icons::jump, &Has::useCarJump);
    fitted(third, "handLight", icons::torch, &Has::useHandLight);
    fitted(third, "gTurn", icons::spin, &Has::useGTurn);
    fitted(third, "lightDance", icons::flare, &Has::useLightDance);
    // A different element from the strip's switch, which is named "headLights". The names must
    // stay distinct, as `handOver` searches by them.
    fitted(root, "headLight", icons::highBeam, &Has::useHeadLight);
    return controls;
}

}  // namespace

DrivingControls buildDrivingControls(Node& canvas, ChaseCamera& camera, DashboardHub* hub) {
    Node& root = kit::area(canvas, "controls");
    // Hidden before any component is added, so the controls do not show or take keys while they
    // are being put together.
    root.hide();
    return buildAll(root, camera, hub);
}

void handOver(const DrivingControls& controls, GPlayAnimation_Manager& animations) {
    using To = GPlayAnimation_Manager;
    // Pairs each field with the name its element was given when built. Renaming an element means
    // changing it here too, because the compiler cannot check the text and the found node is
    // dereferenced straight away.
    const std::pair<Ref<Rect> To::*, const char*> elements[] = {
        {&To::Pause_Btn, "pause"},
        {&To::ResetPos_Btn, "reset"},
        {&To::LiveMirror_Btn, "mirror"},
        {&To::MiniMap_Btn, "minimap"},
        {&To::Camera_Btn, "view"},
        {&To::RepairCar_Btn, "repair"},
        {&To::Lights_Btn, "lights"},
        {&To::Horn_Btn, "horn"},
        {&To::SpeedOMeter, "speedometer"},
        {&To::Start_KillEngine, "engine"},
        {&To::Gear, "gear"},
        {&To::Lavazemi_Group1, "accessories1"},
        {&To::Lavazemi_Group2, "accessories2"},
        {&To::Lavazemi_Group3, "accessories3"},
        {&To::Dodza_Btn, "smoke"},
        {&To::HeadLight_Btn, "headLight"},
        {&To::NOS_Btn, "nitro"},
        {&To::GearUP, "gearUp"},
        {&To::GearDown, "gearDown"},
        {&To::Gas, "gas"},
        {&To::GradualGas, "gradualGas"},
        {&To::Brake, "brake"},
        {&To::Handbrake_Btn, "handbrake"},
        {&To::Joystick, "joystick"},
        {&To::SteeringWheel, "wheel"},
        {&To::Left_Arrow, "left"},
        {&To::Right_Arrow, "right"},
    };
    // For the pair of `NOS_Btn` and "nitro", this finds the node named "nitro" and stores its
    // rectangle in `animations.NOS_Btn`.
    for (const auto& [field, name] : elements) animations.*field = rectOf(*controls.root.find(name));
    animations.GeneralUI = controls.root;
    // The table has already stored the lever's rectangle in `Gear`; this is the slider itself, for
    // its value.
    animations.GearSlider = controls.gearLever;
}

Node& buildCountdownNumbers(Node& canvas, std::array<Ref<Rect>, 3>& numbers) {
    const kit::Palette& palette = kit::paletteOf(canvas);
    Node& menu = kit::area(canvas, "countdown");
    const Color colors[] = {palette.good, palette.gold, palette.bad};
    // Index and number differ by one: `numbers[0]` is the disc of 1 in the good colour, and
    // `numbers[2]` that of 3 in the bad one. A countdown therefore goes through the array
    // backwards.
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        Node& disc = hang(glass(menu, number, Vec2(100)), anchor::center, {0, 128});
        disc.get<Image>()->setAlpha(0.85f);
        disc.add<Image>(Sprite::ring(6), colors[i]);
        // The text's box, 130, is larger than the disc of 100, so that the large digit has room.
        kit::place(kit::title(disc, "number", number).setSize(68).setColor(colors[i]), anchor::center, {0, -5},
                   Vec2(130));
        numbers[i] = rectOf(disc);
    }
    menu.hide();
    return menu;
}

void buildCountdown(Node& canvas, GPlayAnimation_Manager& animations) {
    animations.RacingStart_Menu = buildCountdownNumbers(canvas, animations.RaceNumbers_Img);
}

// The function runs for each node made from the template, so every opponent gets a marker of its
// own. The colour comes from the main palette directly, not from a parent's palette.
Template opponentMarker() {
    return {"marker", [](Node& node) { node.add<MinimapMarker>(kit::mainPalette.bad); }};
}

void markFuelStation(Node& node) {
    node.add<MinimapMarker>(kit::mainPalette.gold, icons::fuel);
}

void markFinish(Node& node) {
    node.add<MinimapMarker>(kit::mainPalette.text, icons::flag);
}

void markParkingBay(Node& node) {
    node.add<MinimapMarker>(kit::mainPalette.good, icons::parking);
}

}  // namespace qv
