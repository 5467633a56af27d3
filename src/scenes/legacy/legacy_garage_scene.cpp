/*
 * Builds the older garage in stages, as a coroutine that yields between them. The first stage
 * makes the canvas, the layers, the managers and the car list, the second the sets and the
 * cameras, and the last runs the screen builders in turn. They all take one `LegacyGarageLayout`,
 * through which they reach the hub and the animations and find each other's buttons in `entries`.
 * The coming-soon pass closes the build, because it looks for buttons that still have no handler.
 */
#include "scenes/legacy/legacy_garage_scene.h"

#include "art/garage/garage_sets.h"
#include "engine/render/camera.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/online/screen_shot_manager.h"
#include "foundation/online/store_rating.h"
#include "foundation/scene_names.h"
#include "foundation/toast/notification_m.h"
#include "legacy/menu/notification_manager.h"
#include "legacy/menu/setting_menu.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/orbit_camera.h"
#include "scenes/legacy/legacy_layout.h"
#include "scenes/settings/frame_counter.h"
#include "scenes/shared/canvas_order.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

/// What a first run starts with.
constexpr int firstCoins = 31500;
constexpr int slotPrice = 5000;
/// Percent of an accessory card's price that a car of each class pays to fit it.
constexpr int fittingPercent[] = {0, 10, 20, 30, 40};

void buildCameras(LegacyGarageLayout& garage) {
    Camera_Controller& camera = buildOrbitCamera(garage.scene, garage.menuLayer);
    Node& eye = camera.node();
    const Camera& lens = *eye.get<Camera>();
    garage.hub.CameraM_Controller = camera;
    garage.hub.Main_Camera = eye;

    // The showroom is seen from one place, beside the information panel.
    Node& showroomEye = garage.scene.addChild("showroomCamera");
    const MainCamSetup view = MainCamSetup::onOrbit(garageOrbitCentre, 8, 215, 7.1f, 37);
    showroomEye.setPose({view._Position, fromEuler(view._Rotation)});
    showroomEye.add<Camera>().fieldOfView = view._FieldOfView;
    // Taken from the orbit camera, so the two cameras cannot drift apart on this value when it is
    // changed there.
    showroomEye.get<Camera>()->leastAspect = lens.leastAspect;
    showroomEye.hide();
    garage.hub.CarsShop_Camera = showroomEye;
}

void loadCars(Menu_GameManager& hub) {
    // Must come before the main screen, whose tutorial takes the picture of the first car in this
    // list.
    hub.ListOfCars = carCatalogue();
    int index = 0;
    // Badges and percentages are paired by position: the third badge gets `fittingPercent[2]`,
    // which is 20. The table has five entries, so a sixth class needs a sixth percentage.
    for (CarClassBadge& badge : carClassBadges())
        hub.CarsClass.push_back({std::move(badge.name), std::move(badge.icon), fittingPercent[index++]});
}

}  // namespace

LegacyDialog LegacyGarageLayout::addDialog(std::string name, Text title, float width) const {
    Node& panel = kit::dialog(popupLayer, std::move(name), std::move(title), width);
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    // The shade starts clear and the panel at its hidden place, so showing the root alone does not
    // yet bring the dialog into view.
    parts.shade.setAlpha(0);
    parts.panel.rect().setLocalPosition(menus.places.dialogHidden);
    parts.root.hide();
    return {.Dialog = parts.root, .Bg = parts.shade, .Panel = parts.panel.rect()};
}

void buildLegacyStage(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    const GarageSets sets = buildGarageSets(garage.scene);
    hub.MainGarage = sets.workshop;
    hub.CarsShop_Garage = sets.showroom;
    hub.AllCars_Parrent = sets.stand;
    buildCameras(garage);
}

SceneBuild buildLegacyGarageScene(Node& scene) {
    Node& canvas = kit::canvas(scene, "legacyGarage", canvasOrder::scene, kit::legacyPalette);
    // A photo leaves out the whole interface but the logo.
    Node& interface = kit::area(canvas, "interface");
    // Braced initialisers run in order, so the three areas become children of `interface` from
    // back to front. Swapping them would change what covers what.
    LegacyGarageLayout garage{.scene = scene,
                              .hub = scene.add<Menu_GameManager>(),
                              .menus = scene.add<MenuAnimationManager>(),
                              .menuLayer = kit::area(interface, "menus"),
                              .barLayer = kit::area(interface, "header"),
                              .popupLayer = kit::area(interface, "popups")};
    Menu_GameManager& hub = garage.hub;
    hub.Photo_HiddenUI = interface;
    hub.SreenShot_GameLogo =
        kit::pin(kit::image(canvas, "logo", Sprite::svg("pictures/logo.svg")), anchor::topRight, {-14, -10}, {170, 69})
            .node();
    hub.SreenShot_GameLogo->hide();
    hub.MAnimM_Script = garage.menus;
    hub.GameDefaultCoin = firstCoins;
    hub.CarSlot_AddPrice = slotPrice;
    hub.MultiMarketM_Script = scene.add<MultiMarket_Manager>();
    hub.ScreenShotM_Script = scene.add<ScreenShotManager>();
    hub.NotificationM_Script = buildLegacyToasts(scene);
    // Captures the toasts and not `garage`, since buttons keep copies of this action after the
    // layout is gone.
    garage.comingSoon = [&toasts = *hub.NotificationM_Script] { toasts.warn("به زودی!"); };
    garage.startDrive = [] { Scene_Loading::LoadSceneStatic(sceneNames::legacyDriving); };
    // Both shop actions start as the toast, so calling them works even if no builder puts another
    // action there.
    hub.openShop = hub.openShopBoxes = garage.comingSoon;
    hub.ScreenShotM_Script->reported.connect(
        [&toasts = *hub.NotificationM_Script](const Text& message) { toasts.succeed(message); });
    Node& frameCounter = buildFrameCounter(garage.barLayer).node();
    loadCars(hub);
    co_yield 0.2f;

    buildLegacyStage(garage);
    co_yield 0.5f;

    // Goes first because it fills most of `garage.entries`; `buildLegacyLevels`, for one,
    // dereferences `entries.start` to connect to it.
    buildLegacyMainScreen(garage);
    buildLegacyMyCars(garage);
    buildLegacyCarShop(garage);
    buildLegacyCards(garage);
    buildLegacyCustomise(garage);
    buildLegacyLevels(garage);
    buildLegacyProfile(garage);
    buildLegacyUpgrades(garage);
    buildLegacySettings(garage);
    // Waits in a local until here because `SettingM_Script` is only used once the settings screen
    // has been built.
    hub.SettingM_Script->FrameCounter = frameCounter;
    buildLegacyShop(garage);

    bindLegacyComingSoon(garage);
}

}  // namespace qv
