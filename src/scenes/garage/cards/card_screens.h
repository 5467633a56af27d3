// The accessories menu and its panels.
#pragma once

#include "garage/cards/menu_lavazemi_m.h"
#include "scenes/garage/garage_layout.h"

namespace qv {

void buildAccessoriesMenu(GarageLayout& garage);

// Its parts

/// Canvas units.
constexpr float upgradePanelWidth = 204, cardListWidth = 244;

void buildCardList(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards);
void buildUpgradePanel(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards);

/// A panel from the top bar down to the bottom of the menu, at its left or right. The navigator places the point that
/// lies `grip` from that side.
Node& sidePanel(Node& menu, std::string name, Side side, float width, float grip);
/// A slider with a step for each option, the first at the right, that looks and is tapped like a row of tabs. Its
/// handle holds the label "icon".
Slider& stepSlider(Node& column, std::string name, const std::vector<kit::Option>& steps);
std::vector<kit::Option> statSteps();
/// A sentence on what the card does.
std::string describe(const Card& card);
/// For a button with several labels and icons: they all turn to ink.
void paintWhole(Button& button, Color background);
/// Makes `node` a station or slot whose square is `frame`.
LavazemiInstalledCardBtnInput& cardPlace(Node& node, Node& frame);

}  // namespace qv
