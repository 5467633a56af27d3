// The builders of the hub's own screens.
#pragma once

#include "scenes/garage/garage_layout.h"

namespace qv {

/// The two sets, the car's stand and the camera.
void buildStage(GarageLayout& garage);
void buildGeneralMenu(GarageLayout& garage);
/// The back button and the counters.
void buildTopBar(GarageLayout& garage);
void buildMyCarsMenu(GarageLayout& garage);
void buildCarShopMenu(GarageLayout& garage);
void buildSlotPopup(GarageLayout& garage);
void buildWelcomePanel(GarageLayout& garage);
void buildRewardPopup(GarageLayout& garage);
/// Whether to leave the game, which Escape asks on the general menu.
void buildQuitPopup(GarageLayout& garage);
/// Last of all: whatever has found no screen by then answers with a toast.
void bindComingSoon(GarageLayout& garage);

}  // namespace qv
