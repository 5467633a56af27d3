// The parts of the driving scene. Each is built in a file of its own, and links itself to the rules.
#pragma once

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/scene_build.h"
#include "scenes/driving/driving_controls.h"

namespace qv {

struct DrivingScene {
    Node &root, &canvas;
    GPlay_Manager& hub;
    GPlayLevel_Manager& level;
    GPlayAnimation_Manager& panels;
    DrivingControls controls;
};

// Places. Each lists its levels, and builds the one that is about to be driven, if that is one of them.

SceneBuild buildRaceTracks(DrivingScene& scene);
SceneBuild buildFreeDriveCity(DrivingScene& scene);
SceneBuild buildParkingLayouts(DrivingScene& scene);

// Screens

void buildRaceState(DrivingScene& scene);
void buildParkingState(DrivingScene& scene);
void buildTestDriveClock(DrivingScene& scene);
void buildRaceResults(DrivingScene& scene);
void buildPauseMenu(DrivingScene& scene);

}  // namespace qv
