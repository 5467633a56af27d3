// Everything that a player drives with: pedals, steering, instruments, the minimap and the buttons round them.
//
//     ChaseCamera& camera = scene.addChild("camera").add<ChaseCamera>();
//     const DrivingControls controls = buildDrivingControls(canvas, camera, &hub);
//     handOver(controls, animations);
//     controls.horn.pressed.connect(hub, [&hub] { hub.PlayHorn_Btn(); });
#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/slider.h"

namespace qv {

class ChaseCamera;
class Dashboard;
class DashboardHub;
class DashboardInputs;
class GPlayAnimation_Manager;
class Minimap;
class TouchControls;

struct DrivingControls {
    /// A button with a mark that the hub shows while it is switched on.
    struct Switch {
        Button& button;
        Node& activeIcon;
    };

    Node& root;  ///< Hidden at first. While it shows, the keyboard and the gamepad drive.
    TouchControls& touch;
    Dashboard& dashboard;  ///< Its node has a Group, and so has the minimap's.
    DashboardInputs& inputs;
    Minimap& minimap;

    // What these do is for the scene to bind. Their keys are bound already.

    Button &pause, &reset, &repair, &fuel, &drift, &horn, &siren;
    Button& smoke;  ///< Held: `pressed` and `released`.
    Switch mirror, music, pneumatic, dance, crabWalk;
    Slider& gearLever;  ///< It works the gearbox already. It and the two shift buttons are hidden at first.

    // For the hub to keep up to date.

    Group& resetGroup;
    Group& repairWarning;
    Image& fuelWarning;  ///< Hidden at first.
    Image& fuelGauge;    ///< Full at `fullFuelGauge`.
    Image& driftPicture;
    Sprite driftOn, driftOff;
};

/// Build it before the canvas's other panels: it takes the drags on the whole screen, to turn the camera. Its elements
/// hang from their corners, and an animation manager moves them to their places.
DrivingControls buildDrivingControls(Node& canvas, ChaseCamera& camera, DashboardHub* hub);
/// Fills in `GeneralUI` and all its elements.
void handOver(const DrivingControls& controls, GPlayAnimation_Manager& animations);

/// Fills in `RacingStart_Menu` and its numbers.
void buildCountdown(Node& canvas, GPlayAnimation_Manager& animations);
/// The countdown's overlay, hidden, with the discs of 1, 2 and 3 one over another above the middle of the screen.
Node& buildCountdownNumbers(Node& canvas, std::array<Ref<Rect>, 3>& numbers);

/// To put under an opponent's car.
Template opponentMarker();
/// Mark a node on the minimap.
void markFuelStation(Node& node);
void markFinish(Node& node);
void markParkingBay(Node& node);

}  // namespace qv
