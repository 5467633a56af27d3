// The older drive's controls in their own places, the free-drive panel with the test drive's clock, the restart
// button of the levels, and the side panels: the live mirror, the music player and the pneumatic suspension.
#include "driving/music/file_picker.h"
#include "driving/music/music_player_x.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/levels/hand_off.h"
#include "legacy/menu/notification_manager.h"
#include "scenes/driving/instruments.h"
#include "scenes/driving/music_player.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

using Manager = GameAnimationManager;
using instruments::picture;

/// Where each control hangs from in the older drive: the animations move them from there.
struct Hanging {
    // Points at the field of the animation manager that handOverLegacy fills with the control's
    // rect, so one loop over the table serves all rows.
    Ref<Rect> Manager::*element;
    // Has to match a node below the controls' root: handOverLegacy dereferences what find returns
    // for it.
    const char* name;
    // Both the corner of the screen and the origin of the control's later positions;
    // handOverLegacy places the control there with a zero offset.
    Vec2 corner;
};

// The wheel, the joystick and the look area have no row. handOverLegacy treats them by themselves,
// and hands over the first two as a Group, not as a Rect.
const Hanging hangings[] = {
    {&Manager::Pause_Btn, "pause", anchor::topLeft},
    {&Manager::Camera_Btn, "view", anchor::topLeft},
    {&Manager::LiveMirror_Btn, "mirror", anchor::topLeft},
    {&Manager::RepairCar_Btn, "repair", anchor::topLeft},
    {&Manager::Lights_Btn, "lights", anchor::topLeft},
    {&Manager::SpeedOMeter, "speedometer", anchor::topRight},
    {&Manager::DriftMode_Btn, "drift", anchor::topRight},
    {&Manager::ResetPos_Btn, "reset", anchor::topRight},
    {&Manager::ReFuel_Btn, "fuel", anchor::topRight},
    {&Manager::Horn_Btn, "horn", anchor::topRight},
    {&Manager::Start_KillEngine_Btn, "engine", anchor::topRight},
    {&Manager::Gear_Btn, "gear", anchor::topRight},
    {&Manager::GearUP_Btn, "gearUp", anchor::bottomRight},
    {&Manager::GearDown_Btn, "gearDown", anchor::bottomRight},
    {&Manager::Gas_Btn, "gas", anchor::bottomRight},
    {&Manager::GradualGas_Btn, "gradualGas", anchor::bottomRight},
    {&Manager::Brake_Btn, "brake", anchor::bottomRight},
    {&Manager::HandBrake_Btn, "handbrake", anchor::bottomRight},
    {&Manager::NOS_Btn, "nitro", anchor::bottomRight},
    {&Manager::Dodza_Btn, "smoke", anchor::bottomRight},
    {&Manager::LeftArrow_Btn, "left", anchor::bottomLeft},
    {&Manager::RightArrow_Btn, "right", anchor::bottomLeft},
    {&Manager::Penumatic_Btn, "pneumatic", anchor::topLeft},
    {&Manager::CarDance_Btn, "dance", anchor::topLeft},
    {&Manager::MusicPlayer_Btn, "music", anchor::topRight},
    {&Manager::PoliceSiren_Btn, "siren", anchor::topRight},
    {&Manager::CarCrabWalk_Btn, "crabWalk", anchor::topLeft},
    {&Manager::MiniMap_UI, "minimap", anchor::topLeft},
};

/// The middle of the steering wheel, from the bottom left corner.
constexpr Vec2 wheelPlace{145, 112};

// Reuses a Group that the node already has, and adds one only when there is none, so a control
// that fades already does not get a second.
Group& groupOf(Node& node) {
    Group* group = node.get<Group>();
    return group ? *group : node.add<Group>();
}

/// A ring round a toggle button, which the hub colours by its state.
Image& border(const Button& button) {
    // The negative inset lets the ring stand 2 units outside the button on every side, so it does
    // not cover the button's face.
    return kit::stretch(kit::image(button.node(), "border", Sprite::ring(2)), -2);
}

// Connects the signals of the controls to the hub's methods. The horn and the siren answer to the
// press itself, the other plain buttons to a whole click.
void bindControls(const DrivingControls& controls, GameplayManager& hub) {
    // The handler outlives this function, so it holds the command by value and refers to the hub,
    // which stays, and not to anything of the builder.
    const auto bind = [&hub](Signal<>& signal, auto command) {
        signal.connect(hub, [&hub, command] { command(hub); });
    };
    bind(controls.pause.clicked, [](GameplayManager& h) { h.PauseMenuManager(LegacyPauseCode::Pause); });
    bind(controls.drift.clicked, [](GameplayManager& h) { h.DriftMode_btn(1); });
    bind(controls.horn.pressed, [](GameplayManager& h) { h.Horn_Btn(); });
    bind(controls.siren.pressed, [](GameplayManager& h) { h.PoliceSiren_Manager(); });
    // Smoke lasts as long as the button is held, so the press and the release are a pair: without
    // the second, the hub would never hear that the button was let go.
    bind(controls.smoke.pressed, [](GameplayManager& h) { h.DodzaBtnsManager(true); });
    bind(controls.smoke.released, [](GameplayManager& h) { h.DodzaBtnsManager(false); });
    bind(controls.mirror.button.clicked, [](GameplayManager& h) { h.LiveMirror_Manager(1); });
    bind(controls.music.button.clicked, [](GameplayManager& h) { h.MusicPlayerManager(); });
    bind(controls.pneumatic.button.clicked, [](GameplayManager& h) { h.Penumatic_Manager(); });
    bind(controls.dance.button.clicked, [](GameplayManager& h) { h.CarDanceManager(); });
    bind(controls.crabWalk.button.clicked, [](GameplayManager& h) { h.CarCrabWalkManager(); });
    // The handler passes no gear position on; the hub has the lever itself, which linkControls
    // gives it as ManualGearSlider.
    bind(controls.gearLever.changed, [](GameplayManager& h) { h.CheckGearTypeSlider(); });
}

// Gives the hub the parts of the controls that it changes while driving: icons and rings to
// recolour, the minimap and the gear controls.
void linkControls(const DrivingControls& controls, GameplayManager& hub) {
    const kit::Palette& palette = kit::paletteOf(controls.root);
    // Both colours have to be set before the first call of toggle, which paints each ring with
    // DeActiveColor.
    hub.ActiveColor = palette.selection;
    hub.DeActiveColor = withAlpha(palette.text, 0.3f);
    // Takes the first label below the button as its icon and adds a ring round it. Only the ring
    // is coloured here, as switched off; the icon keeps the colour it was built with.
    const auto toggle = [&](DrivingControls::Switch which, Ref<Label>& icon, Ref<Image>& ring) {
        icon = which.button.node().findBelow<Label>();
        ring = border(which.button);
        ring->setColor(hub.DeActiveColor);
    };
    // The mirror's icon is not kept by the hub. This local only gives toggle somewhere to write
    // it, and is dropped at the end.
    Ref<Label> mirrorIcon;
    toggle(controls.mirror, mirrorIcon, hub.Mirror_Live_Border);
    toggle(controls.music, hub.MusicPlayer_BtnIcon, hub.MusicPlayer_BtnBorder);
    toggle(controls.pneumatic, hub.Penu_Icon, hub.Penu_Border);
    toggle(controls.dance, hub.CarDance_BtnIcon, hub.CarDance_BtnBorder);
    toggle(controls.crabWalk, hub.CarCrabwalk_BtnIcon, hub.CarCrabwalk_BtnBorder);
    // Drift does not go through toggle: its ring is not tinted here and no icon label is looked
    // up. The hub gets driftPicture, driftOn and driftOff instead.
    hub.DriftModeBtn.Border = border(controls.drift);
    hub.DriftPicture = controls.driftPicture;
    hub.DriftOn = controls.driftOn;
    hub.DriftOff = controls.driftOff;

    hub.MiniMap_Script = controls.minimap;
    hub.MiniMapBorder = controls.minimap.node().find("rim");
    hub.ManualGear = controls.gearLever.node();
    hub.ManualGearSlider = controls.gearLever;
    // These are the nodes whose rects the animations hold as GearUP_Btn and GearDown_Btn, so the
    // hub and the animation manager both work on the same two buttons.
    hub.GearUp = controls.root.find("gearUp");
    hub.GearDown = controls.root.find("gearDown");
}

// Panel and clock are hidden separately. The clock is a child of the panel, so it is seen only
// when both are shown, and free drive without a test drive can show the panel alone.
void buildFreeDrivePanel(LegacyDrive& drive) {
    Node& panel = kit::area(drive.hudLayer, "freeDrive");
    Node& clock = kit::pin(kit::panel(panel, "testDrive"), anchor::top, {0, -8}, {128, 52});
    const kit::Palette& palette = kit::paletteOf(clock);
    kit::dock(kit::label(clock, "caption", "رانندگی آزمایشی").setSize(kit::smallSize).setColor(palette.faintText),
              Side::Top, 20, {8, 4, 8, 0});
    Node& time = kit::dock(kit::area(clock, "time"), Side::Bottom, 26, {8, 0, 8, 4});
    kit::pin(kit::icon(time, "icon", icons::timer, 16).setColor(palette.gold), anchor::left, {4, 0}, Vec2(20));
    // Until the hub writes to it, the label shows the full length of a test drive. The left inset
    // of 24 clears the icon, which starts at 4 and is 20 wide.
    drive.hub.FreeDrive_TimerTxt =
        kit::stretch(kit::label(time, "clock", GameplayManager::UpdateTimeText(GameplayManager::testDriveLength))
                         .setBold()
                         .setColor(palette.gold),
                     {24, 0, 0, 0});
    drive.hub.FreeDrive_Timer = clock;
    clock.hide();
    panel.hide();
    drive.level.ListOfUI[legacyPanel::freeDriveHud] = panel;
}

void buildRestartButton(LegacyDrive& drive) {
    // The set-up of each level connects what it does. It hangs below the pause button and goes with it, so that it
    // leaves the screen with the other controls for a photo.
    Button& restart = kit::iconButton(drive.controls.pause.node(), "restart", icons::restart, {});
    // The offset is measured from the middle of the pause button, and a negative y goes down.
    kit::place(restart, anchor::center, {-3, -41}, Vec2(32));
    // It was made with an empty action, so it stays out of sight until a level's set-up has given
    // it one and shows it through MissionRestartBtn.
    restart.node().hide();
    drive.hub.MissionRestartBtn = restart;
}

// Side panels

/// From the top of the screen to below what the mode shows there.
Vec2 sidePanelOffset() {
    // Negative y goes down. The test drive's clock hangs 8 below the top and is 52 high, so it
    // ends at 60, which is just where the panels begin in that case; plain free drive has nothing
    // to clear.
    switch (handedOverMode()) {
        case GameMode::Story:
        case GameMode::Racing: return {48, -140};
        case GameMode::Parking: return {0, -94};
        default: return {0, TestDrive::isOn() ? -60.f : 0.f};
    }
}

/// They hang from the middle of the top of the screen.
Node& sidePanels(LegacyDrive& drive) {
    // The first builder that asks creates the area and later ones find it by name, so the mirror,
    // the music player and the pneumatic panel share one offset whichever is built first.
    if (Node* panels = drive.hudLayer.find("sidePanels")) return *panels;
    Node& panels = kit::area(drive.hudLayer, "sidePanels");
    // The mode is read once, here, so it has to be handed over before the side panels are built.
    rectOf(panels).setPosition(sidePanelOffset());
    return panels;
}

// Two nodes with different tasks: the outer dialog is shown and hidden, while the mirror inside it
// is the rect that the animations slide.
void buildMirror(LegacyDrive& drive) {
    constexpr Vec2 glassSize{222, 74};
    constexpr float rim = 6;
    Node& dialog = kit::area(sidePanels(drive), "liveMirror");
    // Starts at the hidden place, from which it slides in. With a rim of 6 on each side, the glass
    // of 222 x 74 gives a mirror of 234 x 86.
    Node& mirror = kit::place(kit::area(dialog, "mirror"), anchor::top, drive.panels.places.liveMirror.hidden,
                              glassSize + 2 * rim);
    // The glass is added before the frame, so that the frame is drawn over its edges.
    drive.hub.Mirror_Glass = kit::sized(kit::image(mirror, "glass"), glassSize);
    kit::image(mirror, "frame", picture("mirror_frame"));
    dialog.hide();
    drive.hub.Mirror_Live = dialog;
    drive.panels.LiveMirror_MenuDialog = dialog;
    drive.panels.LiveMirror_Menu = rectOf(mirror);
}

// Builds the player's panel among the side panels and connects its refusals and its file picker to
// the drive.
void buildMusic(LegacyDrive& drive) {
    const MusicPlayerParts parts = buildMusicPlayerPanel(drive.root, sidePanels(drive), drive.canvas);
    // The menu round the panel stays shown and the panel itself is hidden instead, because the
    // animations get only the panel: inside a hidden menu it could not appear.
    parts.menu.show();
    rectOf(parts.panel).setPosition(drive.panels.places.musicPlayer.hidden);
    parts.panel.hide();
    drive.panels.MusicPlayer_UI = rectOf(parts.panel);
    drive.hub.MusicPlayer_Script = parts.player;

    // The handlers below keep this reference and not `drive`, which is gone once the scene is
    // built.
    GameplayManager& hub = drive.hub;
    parts.player.refused.connect(hub, [&hub](const Text& message) {
        // Without a notification manager the message is dropped, but the sound still tells the
        // player of the refusal.
        if (hub.NotificationManager_Script) hub.NotificationManager_Script->warn(message);
        playSfx(sfx::notification);
    });
    // The drive waits while a song is chosen.
    parts.picker.opened.connect(hub, [] { world().timeScale = 0; });
    parts.picker.closed.connect(hub, [] { world().timeScale = 1; });
}

/// Held, it works the wheels that `id` names; `id` counts as CarDB_Input::SetPenumatic numbers them.
void valve(Node& parent, GameplayManager& hub, bool raises, int id, Vec2 position) {
    // `raises` chooses only the name and the arrow; what the valve does depends on `id` alone, so
    // the caller has to pass a pair that agrees.
    Button& button = kit::iconButton(parent, raises ? "up" : "down", raises ? icons::up : icons::down);
    kit::place(button, anchor::center, position, Vec2(instruments::buttonSize));
    button.takesFocus = false;
    // The id goes first, so that the hub knows which wheels are meant before it hears that a valve
    // is held.
    button.pressed.connect(hub, [&hub, id] {
        hub.PenumaticBtnIDManager(id);
        hub.PenumaticBtnManager(true);
    });
    // The release carries no id; it only ends the hold.
    button.released.connect(hub, [&hub] { hub.PenumaticBtnManager(false); });
}

/// By the axle, beside a car that faces right.
Node& buildSimpleLayout(Node& panel, GameplayManager& hub) {
    Node& layout = kit::area(panel, "simple");
    kit::place(kit::image(layout, "car", picture("car_side")), anchor::center, {0, 4}, {108, 42});
    // `side` is 1 for the front, at the right, and -1 for the rear, and it mirrors every x. The
    // rear valves thus stand at x = -94, the raising one 22 above the middle and the lowering one
    // 22 below.
    const auto axle = [&](std::string name, Text caption, float side, int up, int down) {
        Node& area = kit::area(layout, std::move(name));
        valve(area, hub, true, up, {side * 94, 22});
        valve(area, hub, false, down, {side * 94, -22});
        kit::place(kit::note(area, "caption", std::move(caption)), anchor::center, {side * 56, -32}, {40, 20});
    };
    // In this layout the id that lowers is the one that raises plus 1.
    axle("front", "جلو", 1, 0, 1);
    axle("rear", "عقب", -1, 2, 3);
    return layout;
}

/// By the wheel, round a car seen from above.
Node& buildProLayout(Node& panel, GameplayManager& hub) {
    Node& layout = kit::area(panel, "pro");
    kit::sized(kit::image(layout, "car", picture("car_top")), {50, 100});
    // The signs of `corner` mirror one pair of offsets to all four wheels. The front left, {-1,
    // 1}, gets its raising valve at (-48, 26) and its lowering valve at (-90, 26), farther from
    // the car.
    const auto wheel = [&](std::string name, Vec2 corner, int up, int down) {
        Node& area = kit::area(layout, std::move(name));
        valve(area, hub, true, up, corner * Vec2(48, 26));
        valve(area, hub, false, down, corner * Vec2(90, 26));
    };
    // Here the id that lowers is the one that raises plus 2, and the left wheels have even ids,
    // the right ones odd. A swapped number would move another wheel than the one beside the
    // button.
    wheel("frontLeft", {-1, 1}, 4, 6);
    wheel("frontRight", {1, 1}, 5, 7);
    wheel("rearLeft", {-1, -1}, 8, 10);
    wheel("rearRight", {1, -1}, 9, 11);
    return layout;
}

void buildPneumatic(LegacyDrive& drive) {
    Node& panel = kit::place(kit::panel(sidePanels(drive), "pneumaticMenu"), anchor::top,
                             drive.panels.places.pneumatic.hidden, {242, 108});
    // Both layouts fill the same panel and would overlap, so only one may be shown at a time; the
    // simple one is shown first.
    drive.hub.Simple_Penumatic = buildSimpleLayout(panel, drive.hub);
    drive.hub.Pro_Penumatic = buildProLayout(panel, drive.hub);
    drive.hub.Pro_Penumatic->hide();
    drive.panels.Penumatic_UI = rectOf(panel);
    panel.hide();
}

}  // namespace

void handOverLegacy(const DrivingControls& controls, GameAnimationManager& animations) {
    Node& root = controls.root;
    for (const auto& [field, name, corner] : hangings) {
        Node& element = *root.find(name);
        // A control that was built inside another element is brought directly under the root,
        // since the corner it hangs from is to be a corner of the whole control area.
        if (element.parent() != &root) element.moveUnder(root);
        // Keeps the size that the control was built with and resets only its anchor and position;
        // placeHidden moves it afterwards.
        kit::place(element, corner, Vec2(0), kit::sizable(element).size());
        animations.*field = rectOf(element);
    }
    // What the older drive has no place for.
    for (const char* unused : {"accessories1", "accessories2", "accessories3", "headLight"})
        if (Node* node = root.find(unused)) node->hide();
    animations.Moible_Drag = root.find("look");
    animations.Joystick_Btn = groupOf(*root.find("joystick"));
    // The wheel only fades with the controls, so it waits where it is held: above the corner, beside the joystick.
    Node& wheel = *root.find("wheel");
    kit::place(wheel, anchor::bottomLeft, wheelPlace, kit::sizable(wheel).size());
    animations.StreengWheel_Btn = groupOf(wheel);
    // Has to come last, when the fields for all the controls are filled and their anchors are set.
    animations.placeHidden();
}

void buildLegacyHud(LegacyDrive& drive) {
    handOverLegacy(drive.controls, drive.panels);
    bindControls(drive.controls, drive.hub);
    linkControls(drive.controls, drive.hub);
    buildFreeDrivePanel(drive);
    buildRestartButton(drive);
}

// All three panels start out of sight in the one shared area, and later ones are drawn over
// earlier ones.
void buildLegacySidePanels(LegacyDrive& drive) {
    buildMirror(drive);
    buildMusic(drive);
    buildPneumatic(drive);
}

}  // namespace qv
