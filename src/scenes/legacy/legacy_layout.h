// What the builders of the older garage's screens share. A screen is one file with one function that takes this: it
// lays itself out in a layer, hands its elements to the hub and to the animations, and binds its buttons.
#pragma once

#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "scenes/kit/kit.h"

namespace qv {

/// It lasts only while the scene is built: an action keeps no reference to it.
struct LegacyGarageLayout {
    Node& scene;
    Menu_GameManager& hub;
    MenuAnimationManager& menus;

    // Layers that fill the screen, from the back to the front.
    Node &menuLayer, &barLayer, &popupLayer;

    /// The buttons that lead to other screens. A screen's builder connects to its own; what none connects to
    /// says that it is coming soon.
    struct Entries {
        Ref<Button> profile, carName, shop, start, bundleOffer, freeCoin, tuningShop, challengeGift;
        Ref<Button> myCars, customize, upgrades, accessories;  ///< Along the bottom.
        Ref<Button> settings, rateUs, giftCode;                ///< The support column.
        Ref<Button> myCarsCustomize, myCarsUpgrade;            ///< In My Cars, under the current car.
    } entries;
    /// In the top bar, for the tyre store.
    Ref<Label> tireCount;
    /// A start of the older drive, once its keys are written.
    kit::Action startDrive;
    kit::Action comingSoon;

    /// A full-screen container, hidden until its menu opens.
    Node& addMenu(std::string name) const {
        Node& menu = kit::area(menuLayer, std::move(name));
        menu.hide();
        return menu;
    }
    /// A centred dialog whose panel waits below the screen.
    LegacyDialog addDialog(std::string name, Text title, float width = 360) const;
};

/// The two sets, the car's stand and the two cameras.
void buildLegacyStage(LegacyGarageLayout& garage);
/// The main screen, the top bar and the first-run tutorial.
void buildLegacyMainScreen(LegacyGarageLayout& garage);
void buildLegacyMyCars(LegacyGarageLayout& garage);
void buildLegacyCarShop(LegacyGarageLayout& garage);
/// The accessory cards.
void buildLegacyCards(LegacyGarageLayout& garage);
/// Level selection, with the tyre store and its shop.
void buildLegacyLevels(LegacyGarageLayout& garage);
// The profile and the upgrades
/// Also gives the main screen's profile tile its avatar and name.
void buildLegacyProfile(LegacyGarageLayout& garage);
void buildLegacyUpgrades(LegacyGarageLayout& garage);
/// The settings panel, the gift codes and the rating dialog.
void buildLegacySettings(LegacyGarageLayout& garage);
/// The shop, its dialogs and timers.
void buildLegacyShop(LegacyGarageLayout& garage);
/// The customisation, after My Cars and the stage.
void buildLegacyCustomise(LegacyGarageLayout& garage);
/// Last of all.
void bindLegacyComingSoon(LegacyGarageLayout& garage);

}  // namespace qv
