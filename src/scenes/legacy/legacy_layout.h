// What the builders of the older garage's screens share. A screen is one file with one function that takes this: it
// lays itself out in a layer, hands its elements to the hub and to the animations, and binds its buttons.
#pragma once

#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "scenes/kit/kit.h"

namespace qv {

struct LegacyGarageLayout {
    Node& scene;
    Menu_GameManager& hub;
    MenuAnimationManager& menus;

    // Layers that fill the screen, from the back to the front.
    Node &menuLayer, &barLayer, &popupLayer;

    /// The main screen's buttons that lead to other screens. A screen's builder binds its own.
    Ref<Button> myCars, carName;
    /// What the screens that the older garage does not have yet answer with.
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

}  // namespace qv
