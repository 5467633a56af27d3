// The buttons of the car's features, and the mirror and pneumatic panels that two of them open.
#include "foundation/levels/hand_off.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/instruments.h"
#include "scenes/kit/kit.h"

namespace qv {
namespace {

using instruments::picture;

/// From the top of the screen to below what the mode shows there.
Vec2 sidePanelOffset() {
    // Offsets are from the top middle, with negative y going down: Story shares Racing's 48 to the
    // right and 62 down. The test drive is asked about only when the mode is none of these three,
    // and then lowers the panels by 56.
    switch (handedOverMode()) {
        case GameMode::Story:
        case GameMode::Racing: return {48, -62};
        case GameMode::Parking: return {0, -94};
        default: return {0, TestDrive::isOn() ? -56 : 0};
    }
}

// The group is larger than the glass by the rim on both sides: 222 + 12 by 74 + 12, so 234 by 86.
// The frame is added after the glass and so lies over its edges.
void buildMirror(DrivingScene& scene) {
    constexpr Vec2 glassSize{222, 74};
    constexpr float rim = 6;
    Group& mirror = kit::place(kit::group(*scene.sidePanels, "liveMirror"), anchor::top, Vec2(0), glassSize + 2 * rim);
    scene.hub.mirrorGlass = kit::sized(kit::image(mirror, "glass"), glassSize);
    kit::image(mirror, "frame", picture("mirror_frame"));
    scene.panels.LiveMirror_Menu = mirror;
    mirror.node().hide();
}

/// `id` is its number for CarDB_Input::SetPenumatic.
void valve(Node& parent, GPlay_Manager& hub, bool raises, int id, Vec2 position) {
    // The button works while it is held. Pressing sets the axis id before the active state, so
    // that the hub already has the right id when it is switched on. Releasing clears only the
    // state and leaves the last id in place.
    Button& button = kit::iconButton(parent, raises ? "up" : "down", raises ? icons::up : icons::down);
    kit::place(button, anchor::center, position, Vec2(instruments::buttonSize));
    button.pressed.connect(hub, [&hub, id] {
        hub.SetPenumatic_AxisID(id);
        hub.SetPenumatic_ActiveState(true);
    });
    button.released.connect(hub, [&hub] { hub.SetPenumatic_ActiveState(false); });
}

// The faint track is the fill's parent, so placing and sizing the track carries both. The fill is
// returned for the caller to give to the hub, and its fill amount grows upwards from the bottom
// edge.
Image& heightBar(Node& parent, Vec2 position, Vec2 size) {
    Node& track = kit::image(parent, "height", Sprite::circle(), Color(1, 1, 1, 0.16f)).node();
    kit::place(track, anchor::center, position, size);
    Image& fill = kit::image(track, "fill", Sprite::circle(), kit::paletteOf(parent).selection);
    fill.fillStyle = Fill::FromBottom;
    return fill;
}

Button& levelButton(Node& layout, GPlay_Manager& hub, Vec2 position) {
    Button& button = kit::iconButton(
        layout, "level", icons::refresh, [&hub] { hub.Penumatic_ResetAll(); }, kit::Primary);
    return kit::place(button, anchor::center, position, Vec2(instruments::buttonSize));
}

/// By the axle, beside a car that faces right.
Node& buildSimpleLayout(Node& panel, GPlay_Manager& hub) {
    Node& layout = kit::area(panel, "simple");
    kit::place(kit::image(layout, "car", picture("car_side")), anchor::center, {0, 24}, {108, 42});
    levelButton(layout, hub, {0, -26});
    // `side` mirrors the whole group about the car: 1 puts the valves at x 94, the bar at 66 and
    // the caption at 41, and -1 puts them at -94, -66 and -41. The raising valve is above the
    // lowering one.
    const auto axle = [&](std::string name, Text caption, float side, int up, int down) -> Image& {
        Node& area = kit::area(layout, std::move(name));
        valve(area, hub, true, up, {side * 94, 22});
        valve(area, hub, false, down, {side * 94, -22});
        kit::place(kit::note(area, "caption", std::move(caption)), anchor::center, {side * 41, -12}, {36, 20});
        return heightBar(area, {side * 66, 0}, {7, 80});
    };
    // The last two arguments are the ids for up and down. They have to agree with the numbers that
    // the hub passes on, so a new layout cannot renumber them freely.
    hub.PenuAxisFill_Front = axle("front", "جلو", 1, 0, 1);
    hub.PenuAxisFill_Rear = axle("rear", "عقب", -1, 2, 3);
    return layout;
}

/// By the wheel, round a car seen from above.
Node& buildProLayout(Node& panel, GPlay_Manager& hub) {
    Node& layout = kit::area(panel, "pro");
    kit::sized(kit::image(layout, "car", picture("car_top")), {50, 100});
    levelButton(layout, hub, {0, -6});
    // `corner` holds only signs, and is multiplied part by part. For the rear left, {-1, -1}, the
    // raising valve lands at {-57, -26}, the lowering one at {-96, -26} and the bar at {-31.5,
    // -26}.
    const auto wheel = [&](std::string name, Vec2 corner, int up, int down) -> Image& {
        Node& area = kit::area(layout, std::move(name));
        valve(area, hub, true, up, corner * Vec2(57, 26));
        valve(area, hub, false, down, corner * Vec2(96, 26));
        return heightBar(area, corner * Vec2(31.5f, 26), {6, 36});
    };
    // Here a wheel's two ids are 2 apart, not neighbours as in the simple layout: 4 and 5 raise
    // the front wheels, 6 and 7 lower them.
    hub.PenuAxisFill_FL = wheel("frontLeft", {-1, 1}, 4, 6);
    hub.PenuAxisFill_FR = wheel("frontRight", {1, 1}, 5, 7);
    hub.PenuAxisFill_RL = wheel("rearLeft", {-1, -1}, 8, 10);
    hub.PenuAxisFill_RR = wheel("rearRight", {1, -1}, 9, 11);
    return layout;
}

// Both layouts fill the same panel and neither is hidden here, so the hub gets a reference to each
// to choose between them. Only the root around them starts hidden.
void buildPneumaticPanel(DrivingScene& scene) {
    Node& root = kit::area(*scene.sidePanels, "pneumaticMenu");
    Node& panel = kit::place(kit::panel(root, "panel"), anchor::top, Vec2(0), {242, 108});
    scene.hub.Penumatic_Simple = buildSimpleLayout(panel, scene.hub);
    scene.hub.Penumatic_Pro = buildProLayout(panel, scene.hub);
    scene.panels.PneumaticUI = root;
    scene.panels.Pneumatic_Panel = rectOf(panel);
    root.hide();
}

void bindButtons(const DrivingControls& controls, GPlay_Manager& hub) {
    // `command` is captured by value because it is a parameter that is gone once `bind` returns.
    // The hub is captured by reference.
    const auto bind = [&hub](Signal<>& signal, void (GPlay_Manager::*command)()) {
        signal.connect(hub, [&hub, command] { (hub.*command)(); });
    };
    // Returns the mark, so that one line both binds a switch and gives the hub the icon to show
    // for it.
    const auto bindSwitch = [&](DrivingControls::Switch which, void (GPlay_Manager::*command)()) -> Node& {
        bind(which.button.clicked, command);
        return which.activeIcon;
    };
    hub.LiveMirrorActive_Icon = bindSwitch(controls.mirror, &GPlay_Manager::LiveMirrorMenu_Manager);
    hub.PenumaticActive_Icon = bindSwitch(controls.pneumatic, &GPlay_Manager::PenumaticMenu_Manager);
    hub.MusicPlayerActive_Icon = bindSwitch(controls.music, &GPlay_Manager::MusicPlayer_Manager);
    hub.CarDanceActive_Icon = bindSwitch(controls.dance, &GPlay_Manager::CarDance_Manager);
    hub.CarCrabWalkActive_Icon = bindSwitch(controls.crabWalk, &GPlay_Manager::CarCrabWalk_Manager);
    bind(controls.horn.pressed, &GPlay_Manager::PlayHorn_Btn);
    bind(controls.siren.pressed, &GPlay_Manager::PoliceSiren_Manager);
    bind(controls.gearLever.changed, &GPlay_Manager::CheckGearType_Slider);
    // Smoke needs both ends of the press, so it gets two handlers with an argument instead of
    // going through `bind`.
    controls.smoke.pressed.connect(hub, [&hub] { hub.Dodza_Manager(true); });
    controls.smoke.released.connect(hub, [&hub] { hub.Dodza_Manager(false); });

    bind(controls.drift.clicked, &GPlay_Manager::DriftMode_Switch);
    hub.DriftMode_Btn = controls.driftPicture;
    hub.DriftMode_On = controls.driftOn;
    hub.DriftMode_Off = controls.driftOff;
}

}  // namespace

// The shared parent has to exist before the mirror and the pneumatic panel, which are added to it.
// Its offset is read once, here, so the mode must have been handed over by now.
void buildCarFeatures(DrivingScene& scene) {
    scene.sidePanels = kit::area(scene.canvas, "sidePanels");
    rectOf(*scene.sidePanels).setPosition(sidePanelOffset());
    buildMirror(scene);
    buildPneumaticPanel(scene);
    bindButtons(scene.controls, scene.hub);
}

}  // namespace qv
