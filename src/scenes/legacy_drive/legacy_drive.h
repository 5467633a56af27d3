// What the builders of the older drive's scene ("2_Game") share. A part is one file with one function that takes this:
// it lays itself out, hands its elements to the rules and binds its buttons. Places are built for the drive that the
// keys name; the screens are built for every drive.
#pragma once

#include "engine/core/scene_build.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "scenes/driving/driving_controls.h"
#include "scenes/kit/kit.h"

namespace qv {

struct City;

/// It lasts only while the scene is built: an action keeps no reference to it.
struct LegacyDrive {
    Node &root, &canvas;
    GameplayManager& hub;
    Gameplay_LevelManager& level;
    GameAnimationManager& panels;
    DrivingControls controls;
    // Layers that fill the screen, from the back to the front, above the controls.
    Node &hudLayer, &menuLayer, &popupLayer;
};

/// The older drive's scene.
SceneBuild buildLegacyDriveScene(Node& root);

// Places

/// The circuits of the story and of the racing classes, and the one that is driven.
SceneBuild buildLegacyTracks(LegacyDrive& drive);
/// The city of free drive, test drives and local-network play, with its traffic, gas stations and reset zones.
SceneBuild buildLegacyCity(LegacyDrive& drive);
/// Every parking layout; the one that is driven is built at once, the others when a level is advanced to.
SceneBuild buildLegacyParkingLayouts(LegacyDrive& drive);
/// The city's gas stations and reset zones.
void buildLegacyCityZones(LegacyDrive& drive, const City& city);
/// In local-network play: where the players' cars start, and what closes the city.
void buildLegacyNetworkStarts(LegacyDrive& drive, const City& city);

// Screens, from the back to the front

/// Hangs the controls where the older drive keeps them, and fills in the animations' fields for them.
void handOverLegacy(const DrivingControls& controls, GameAnimationManager& animations);
/// The controls' places and bindings, the free-drive panel and the test-drive clock.
void buildLegacyHud(LegacyDrive& drive);
/// The race panel with its clock, laps and rows, and the countdown.
void buildLegacyRaceHud(LegacyDrive& drive);
void buildLegacyParkingHud(LegacyDrive& drive);
/// The live mirror, the music player and the pneumatic panel.
void buildLegacySidePanels(LegacyDrive& drive);
/// The fuel-end and gas-station menus, the repair menu and the black screen of the reset.
void buildLegacyUpkeepMenus(LegacyDrive& drive);
void buildLegacyRaceResults(LegacyDrive& drive);
void buildLegacyParkingResults(LegacyDrive& drive);
/// The pause menu, the map and photo mode.
void buildLegacyPauseMenu(LegacyDrive& drive);
void buildLegacyDriveSettings(LegacyDrive& drive);
/// Local-network play's room manager, and the walls that close the city.
void buildLegacyNetworkPlay(LegacyDrive& drive);

}  // namespace qv
