// The builder of the customisation menu.
#pragma once

#include "scenes/garage/garage_layout.h"

namespace qv {

/// After the stage, round whose camera target it sets the tabs' viewpoints.
void buildCustomizeMenu(GarageLayout& garage);

}  // namespace qv
