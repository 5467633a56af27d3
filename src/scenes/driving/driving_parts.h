// The parts of the driving scene. Each is built in a file of its own, and links itself to the rules.
#pragma once

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/scene_build.h"
#include "scenes/driving/driving_controls.h"

namespace qv {

struct City;
struct TrafficModel;

/// The cars appear a frame after the scene, too late for the renderer's own preparations: a drive's rules carry this.
struct WarmUpCars : Component {
    void onStart() override;
};

struct DrivingScene {
    Node &root, &canvas;
    GPlay_Manager& hub;
    GPlayLevel_Manager& level;
    GPlayAnimation_Manager& panels;
    DrivingControls controls;
    Ref<Node> sidePanels;  ///< The mirror and the panels like it hang from the middle of its top.
};

// Places. Each lists its levels, and builds the one that is about to be driven, if that is one of them.

SceneBuild buildRaceTracks(DrivingScene& scene);
SceneBuild buildFreeDriveCity(DrivingScene& scene);
SceneBuild buildParkingLayouts(DrivingScene& scene);
void buildCityZones(DrivingScene& scene, const City& city);
/// The cars of the city's traffic.
std::vector<TrafficModel> cityTraffic();

// Screens

void buildRaceState(DrivingScene& scene);
void buildParkingState(DrivingScene& scene);
void buildTestDriveClock(DrivingScene& scene);
void buildCarFeatures(DrivingScene& scene);
void buildPositionReset(DrivingScene& scene);
void buildRepairMenu(DrivingScene& scene);
void buildFuelMenu(DrivingScene& scene);
void buildRaceResults(DrivingScene& scene);
void buildParkingResults(DrivingScene& scene);
void buildMusicPlayer(DrivingScene& scene);
void buildPauseMenu(DrivingScene& scene);

/// A cup with its time limit; at a scale of 1, as small as in the state panel.
void buildCupRow(Node& node, float scale);

}  // namespace qv
