// The builders of the small features round the general menu.
#pragma once

#include "scenes/garage/garage_layout.h"

namespace qv {

/// The general menu's profile button, and its popup.
void buildProfile(GarageLayout& garage);
void buildTireShop(GarageLayout& garage);
void buildChallenges(GarageLayout& garage);
/// At the left end of the top bar.
void buildStatusBar(GarageLayout& garage);
/// The general menu's buttons for rating the game and reaching its makers.
void buildShortcuts(GarageLayout& garage);
/// After the shop, whose offers it shows.
void buildSlideShow(GarageLayout& garage);

}  // namespace qv
