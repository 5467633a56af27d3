/*
 * Puts the driving scene together in steps, as a coroutine that reports its progress. It first
 * creates the rules, the camera and the controls and links them to one another, then adds the
 * screens, and last runs the builders of the places. All of them share one `DrivingScene`, which
 * lives in the coroutine and is passed on by reference.
 */
#include "scenes/driving/driving_scene.h"

#include "driving/fuel/rewarded_ads_game_manager.h"
#include "engine/render/renderer.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/kit/placing.h"
#include "scenes/settings/frame_counter.h"
#include "scenes/shared/adverts.h"
#include "scenes/shared/avatars.h"
#include "scenes/shared/toast.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {

// Does nothing where there is no renderer, so the rules can also run without one.
void WarmUpCars::onStart() {
    if (Renderer::exists()) Renderer::current().warmUp();
}

namespace {

DrivingScene buildHub(Node& root) {
    Node& rules = root.addChild("hub");
    auto& hub = rules.add<GPlay_Manager>();
    auto& level = rules.add<GPlayLevel_Manager>();
    auto& panels = rules.add<GPlayAnimation_Manager>();
    rules.add<WarmUpCars>();
    auto& camera = root.addChild("camera").add<ChaseCamera>();
    Node& canvas = kit::canvas(root, "drive");
    const DrivingControls controls = buildDrivingControls(canvas, camera, &hub);
    handOver(controls, panels);

    // The hub and the level rules refer to each other, so both must exist before either is linked.
    level.GPlay_Script = hub;
    hub.GLevel_Script = level;
    hub.GPlayAnim_Script = panels;
    hub.NotifM_Script = buildToasts(root);
    hub.FPS_Script = buildFrameCounter(canvas);
    hub.RewardedAdsGame_Script = rules.add<RewardedAdsGame_Manager>(hub);
    // Dereferences the adverts' manager and the toasts, so both have to be set above.
    buildAdvertLoading(root, *hub.RewardedAdsGame_Script, *hub.NotifM_Script);
    hub._ChaseCamera = camera;
    hub.MiniMap_Script = controls.minimap;
    hub._UIDashboard = controls.dashboard;
    hub._UIDashboardInput = controls.inputs;
    hub._MobileButton = controls.touch;
    hub.AllCars_Prefab = carCatalogue();
    hub.ListOF_ProfileAvatars = profileAvatars();
    // `sidePanels` is left empty here, and `buildCarFeatures` fills it in.
    return {root, canvas, hub, level, panels, controls};
}

/// Later ones lie over earlier ones.
void buildScreens(DrivingScene& scene) {
    buildRaceState(scene);
    buildParkingState(scene);
    buildTestDriveClock(scene);
    buildCarFeatures(scene);
    buildCountdown(scene.canvas, scene.panels);
    buildPositionReset(scene);
    buildRepairMenu(scene);
    buildFuelMenu(scene);
    buildMusicPlayer(scene);
    buildRaceResults(scene);
    buildParkingResults(scene);
    buildPauseMenu(scene);
}

}  // namespace

SceneBuild buildDrivingScene(Node& root) {
    constexpr float screensShare = 0.1f;
    DrivingScene scene = buildHub(root);
    buildScreens(scene);
    co_yield screensShare;

    // Each place is stepped until it is done, and its progress is mapped onto what the screens
    // left over: 0.5 becomes 0.55.
    for (const auto buildPlace : {buildRaceTracks, buildFreeDriveCity, buildParkingLayouts})
        for (SceneBuild place = buildPlace(scene); place.step();)
            co_yield glm::mix(screensShare, 1.f, place.progress());
}

}  // namespace qv
