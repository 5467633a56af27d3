/*
 * Builds the whole garage as a coroutine that yields a rising number between batches of work. The
 * hub and the navigator come first, because the builders fill in their references through the
 * shared GarageLayout. The stage precedes the customise menu, which needs its camera target, and
 * the general menu precedes the screens that connect to its entries.
 */
#include "scenes/garage/garage_scene.h"

#include "foundation/online/store_rating.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/garage/cards/card_screens.h"
#include "scenes/garage/customise/customize_screen.h"
#include "scenes/garage/hub_screens.h"
#include "scenes/garage/levels/level_screens.h"
#include "scenes/garage/profile/profile_screens.h"
#include "scenes/garage/shop/shop_screen.h"
#include "scenes/settings/frame_counter.h"
#include "scenes/shared/toast.h"

namespace qv {

SceneBuild buildGarageScene(Node& scene) {
    Node& canvas = kit::canvas(scene, "garage");
    // The layout lives in the coroutine's frame, so it lasts across the yields but not past the
    // end; handlers should capture the hub or a component, not the layout. The initialisers run in
    // order, which stacks the three layers from back to front.
    GarageLayout garage{.scene = scene,
                        .hub = scene.add<MenuGame_M>(),
                        .navigator = scene.add<AllMenuAnimation_M>(),
                        .menuLayer = kit::area(canvas, "menus"),
                        .barLayer = kit::area(canvas, "header"),
                        .popupLayer = kit::area(canvas, "popups")};
    garage.hub.AllMenuAnimM_Script = garage.navigator;
    garage.hub.NotifM_Script = buildToasts(scene);
    garage.hub.FPS_Script = buildFrameCounter(garage.barLayer);
    scene.add<MultiMarket_Manager>();
    loadCarLists(garage.hub);
    co_yield 0.2f;

    buildStage(garage);
    co_yield 0.4f;

    buildGeneralMenu(garage);
    buildTopBar(garage);
    buildRewardPopup(garage);
    buildMyCarsMenu(garage);
    buildCarShopMenu(garage);
    buildAccessoriesMenu(garage);
    buildSlotPopup(garage);
    buildLevelSelection(garage);
    buildCustomizeMenu(garage);
    buildWelcomePanel(garage);
    co_yield 0.7f;

    buildShop(garage);
    buildSlideShow(garage);
    buildProfile(garage);
    buildTireShop(garage);
    buildChallenges(garage);
    buildStatusBar(garage);
    buildShortcuts(garage);
    buildQuitPopup(garage);

    bindComingSoon(garage);
}

}  // namespace qv
