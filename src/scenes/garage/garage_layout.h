// What the builders of the garage's screens share. A screen is one file with one function that takes this: it lays
// itself out in a layer, fills its references in the navigator, adds its row to the navigator's table, and connects to
// its entry on the general menu. garage_scene.cpp calls it.
#pragma once

#include <map>

#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"
#include "scenes/kit/kit.h"

namespace qv {

/// Canvas units between the screen's edge and a menu that floats over the set.
constexpr float menuInset = 6;
/// Canvas units at the top of the screen that the back button and the counters take.
constexpr float topBarHeight = 48;

/// Sizes an element that the navigator moves. `grip` is the point that it places, from the bottom left corner.
inline Rect& hang(kit::Element element, Vec2 anchor, Vec2 size, std::optional<Vec2> grip = {}) {
    return kit::sizable(element).place(anchor, Vec2(0), size).setPivot(grip ? *grip / size : anchor::center);
}

/// Puts an element that the navigator moves at its shown place, where it rests while its menu is open. A coordinate
/// that the element keeps stays as its builder set it.
inline Rect& rest(Rect& element, const Travel& travel) {
    element.setPosition(GarageMenuPlaces::resolve(travel.shown, element.position()));
    return element;
}

/// The buttons of the general menu and the top bar. One that no screen connects to says that it is coming soon.
struct GarageEntries {
    Ref<Button> start, carShop, myCars, customize, accessories, shop;
    Ref<Button> challenges, achievements, dailyReward, wheelSpin, freeCoin;
    Ref<Button> settings, giftCode, addCoins, addTires;
    std::vector<Ref<Button>> sorting;
};

struct GarageLayout {
    Node& scene;
    MenuGame_M& hub;
    AllMenuAnimation_M& navigator;

    // Layers that fill the screen, from the back to the front. The reward popup lies over all of them.
    Node &menuLayer, &barLayer, &popupLayer;

    GarageEntries entries;
    Ref<Node> topBar;                              ///< A row, from the right.
    std::map<std::string, Ref<Label>> packStatus;  ///< The top bar's label for each fuel and repair pack.

    /// A menu's container, hidden until the navigator opens it.
    Node& addMenu(std::string name, float inset = menuInset) const {
        Node& menu = kit::stretch(kit::area(menuLayer, std::move(name)), inset);
        menu.hide();
        return menu;
    }
};

}  // namespace qv
