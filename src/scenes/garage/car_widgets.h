// What the garage's menus about cars have in common.
#pragma once

#include "garage/hub/car_info_input.h"
#include "scenes/garage/garage_layout.h"

namespace qv {

/// Fills the hub's lists of cars, classes and drive types.
void loadCarLists(MenuGame_M& hub);

/// The letter and hexagon of each class, in the order of CarsClassType.
struct CarClassBadge {
    std::string name;
    Sprite icon;
};
std::vector<CarClassBadge> carClassBadges();

/// The template of one stat in a CarInfo_Input.
void buildStatBar(Node& node);
/// Fills a rectangle of about 150 x 60 with a car's badge, maker, model and class.
CarInfo_Input& carNamePlate(MenuGame_M& hub, Node& parent);
/// The panel "info" at the right of a menu: name plate, drive and stat bars, with room for a row of buttons below them.
CarInfo_Input& carInfoPanel(MenuGame_M& hub, Node& menu);

/// The list "cars" along the bottom of a menu.
ScrollView& carStrip(Node& menu);
/// A button of that list.
struct CarTile {
    Button& button;
    Image& background;
    Node& content;  ///< Holds the three that follow.
    Image &picture, &classBadge;
    Label& name;
    Node &marker, &frame;  ///< They show which is selected.
};
CarTile carTile(Node& node);
/// Shaded between two colours, written "#rrggbb".
Sprite tileBackground(std::string_view top, std::string_view bottom);

/// The round button at that side of the car.
Node& carArrow(Node& menu, Side side, kit::Action action);
Button& sortButton(GarageLayout& garage, Node& menu);

}  // namespace qv
