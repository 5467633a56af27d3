// A car with the real driving controls and chase camera, and no game round it.
#pragma once

#include "driving/hub/gplay_animation_manager.h"
#include "engine/physics/solid.h"
#include "foundation/car/start_fleet.h"
#include "scenes/driving/driving_controls.h"
#include "scenes/kit/placing.h"
#include "support/player_input.h"
#include "support/sandbox.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {

// Answers the dashboard's questions with whatever the test has set, and counts how often fog
// lights were refused.
struct AgreeableHub : Component, DashboardHub {
    bool agrees = true, networked = false;
    int fogRefusals = 0;

    bool CanCarEngineOn() override { return agrees; }
    bool isNetworkPlay() const override { return networked; }
    void onFogLightsRefused() override { ++fogRefusals; }
};

// Members are built in the order they are declared, before the constructor's body runs. The
// controls come last because they need the canvas, the camera and the hub.
struct Cockpit : Sandbox {
    Cockpit() {
        startFleet();
        handOver(controls, animations);
        animations.GplayGeneralUI_Active();
    }

    void addSolid(const Shape& shape, Layers layer) { world().scene().addChild("scenery").add<Solid>(shape, layer); }
    // Makes the node's vehicle the player's. The fleet, dashboard, inputs, minimap and camera must
    // all follow the same car, so they are set together here. The node has to carry a Vehicle. The
    // half second lets the car settle before a test begins.
    Vehicle& drive(Node& node) {
        Vehicle& car = *node.get<Vehicle>();
        car.engine.start();
        fleet().activePlayerVehicle = controls.dashboard.vehicle = controls.inputs.vehicle = car;
        controls.minimap.target = node;
        camera.setTarget(&car);
        runFor(0.5s);
        return car;
    }
    // The id serves as the spawned node's name and also selects the tuning.
    Vehicle& driveFrom(const Pose& pose, const std::string& id) {
        return drive(
            world().scene().spawn({id, [&](Node& node) { node.add<Vehicle>(VehicleTuning::load(id)); }}, pose));
    }
    Vehicle& driveOnPlain() {
        // The box is 4 high and centred at -2, so the ground's surface lies at height 0.
        addSolid(Shape::box({800, 4, 800}, {0, -2, 0}), layer::ground);
        return driveFrom({}, "Homa");
    }
    // The name must exist below the controls' root, because the result is used without a check.
    Node& part(std::string_view name) const { return *controls.root.find(name); }

    AgreeableHub& hub = world().scene().add<AgreeableHub>();
    GPlayAnimation_Manager& animations = world().scene().add<GPlayAnimation_Manager>();
    ChaseCamera& camera = world().scene().addChild("camera").add<ChaseCamera>();
    Node& canvas = kit::canvas(world().scene(), "drive");
    DrivingControls controls = buildDrivingControls(canvas, camera, &hub);
};

}  // namespace qv::test
