// The screens of the older garage's level selection, each built by its own file.
#pragma once

#include "legacy/menu/level_manager.h"
#include "scenes/legacy/legacy_layout.h"

namespace qv {

/// A full-screen part of the level selection that fades in over a shade, hidden until it opens.
struct FadingMenu {
    Node& root;
    Group& shade;
};
FadingMenu fadingMenu(Node& parent, std::string name);

/// The story's chapter map, with its race dialog.
void buildLegacyChapterMenu(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection);
void buildLegacyParkingMenu(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection);
/// The tyre store on the top bar, and its shop.
void buildLegacyTireShop(LegacyGarageLayout& garage);

}  // namespace qv
