/*
 * Builds the older drive in stages, as a coroutine that yields its progress. First come the
 * managers, the camera and the driving controls, wired to one another; then the screens; then the
 * tracks, the city and the parking layouts, each stepped to its end before the next. A single
 * LegacyDrive carries the references to the managers and the layers from builder to builder. The
 * screens must follow the wiring, since they read what it sets and put their own nodes and labels
 * into the same managers.
 */
#include "foundation/online/screen_shot_manager.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "scenes/shared/canvas_order.h"
#include "scenes/shared/toast.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"

namespace qv {
namespace {

LegacyDrive buildRules(Node& root) {
    // The in-game settings look this node up by its name to add their menu to it.
    Node& rules = root.addChild("rules");
    // The hub starts first: the free-drive spawn uses the point that it chooses.
    auto& hub = rules.add<GameplayManager>();
    auto& level = rules.add<Gameplay_LevelManager>();
    auto& panels = rules.add<GameAnimationManager>();
    rules.add<WarmUpCars>();
    auto& camera = root.addChild("camera").add<ChaseCamera>();
    Node& canvas = kit::canvas(root, "drive", canvasOrder::scene, kit::legacyPalette);
    // Takes the camera and the hub, so both are made before it. Its nodes join the canvas ahead of
    // the three layers below.
    const DrivingControls controls = buildDrivingControls(canvas, camera, &hub);

    level.GPManager_Script = hub;
    hub.Gplay_LvlM_Script = level;
    hub.GAnimManager = panels;
    hub.NotificationManager_Script = buildLegacyToasts(root);
    hub.ScreenShotM_Script = rules.add<ScreenShotManager>();
    hub.Current_ChaseCamera = camera;
    hub.MainCamera = level.MainCamera = camera.node();
    hub.Current_UIDashboard = controls.dashboard;
    hub.Current_DashboardInputs = controls.inputs;
    hub.MobileButtons_Script = controls.touch;
    hub.DrivingControls_Canvas = controls.root;
    hub.AllCars_Prefab = carCatalogue();
    // Each screen puts its panel at its index.
    level.ListOfUI.resize(legacyPanel::parkingLost + 1);
    // Initialisers in braces run in the order written, so the layers are created as hud, menus,
    // popups, and each lies over the one before.
    return {.root = root,
            .canvas = canvas,
            .hub = hub,
            .level = level,
            .panels = panels,
            .controls = controls,
            .hudLayer = kit::area(canvas, "hud"),
            .menuLayer = kit::area(canvas, "menus"),
            .popupLayer = kit::area(canvas, "popups")};
}

/// Later ones lie over earlier ones.
void buildScreens(LegacyDrive& drive) {
    buildLegacyHud(drive);
    buildLegacyRaceHud(drive);
    buildLegacyParkingHud(drive);
    buildLegacySidePanels(drive);
    buildLegacyUpkeepMenus(drive);
    buildLegacyRaceResults(drive);
    buildLegacyParkingResults(drive);
    buildLegacyPauseMenu(drive);
    // Shares the menu layer with the pause menu and comes after it, so the settings open over the
    // phone.
    buildLegacyDriveSettings(drive);
    buildLegacyNetworkPlay(drive);
}

}  // namespace

SceneBuild buildLegacyDriveScene(Node& root) {
    constexpr float screensShare = 0.1f;
    // Lives only as long as this coroutine, so an action that outlasts the building must capture
    // the hub or the level, not this struct.
    LegacyDrive drive = buildRules(root);
    buildScreens(drive);
    co_yield screensShare;

    for (const auto buildPlace : {buildLegacyTracks, buildLegacyCity, buildLegacyParkingLayouts})
        for (SceneBuild place = buildPlace(drive); place.step();)
            co_yield glm::mix(screensShare, 1.f, place.progress());
}

}  // namespace qv
