// What the older garage's two car menus share: the name plate, the four bars and the buttons of the car lists.
#pragma once

#include "scenes/legacy/legacy_layout.h"

namespace qv {

/// A badge, maker, model and class in a card of about 160 x 52.
Node& carNamePanel(Node& parent, std::string name, CarHeader& header);
/// The same in a node of that size that is already there.
void fillCarHeader(Node& plate, CarHeader& header);
/// A column of the four bars, in a panel of `size`. Rows may be added below them.
Node& carStatsPanel(Node& parent, Vec2 size, CarStatBars& bars);
/// The round back button at the top left.
Button& backButton(Node& menu, kit::Action action);

Template myCarButton();
Template carShopButton();

}  // namespace qv
