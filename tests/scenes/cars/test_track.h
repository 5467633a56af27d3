// A flat, paved world with a camera and a hub, in which the catalogue's cars can be spawned.
#pragma once

#include "engine/audio/listener.h"
#include "engine/physics/solid.h"
#include "engine/render/camera.h"
#include "foundation/car/car_db_input.h"
#include "scenes/cars/car_catalogue.h"
#include "support/sandbox.h"
#include "vehicle/effects/car_effect_templates.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {

struct TestTrack : Sandbox {
    struct Hub : Component, CarEffectTemplates {};

    TestTrack() {
        world().scene().addChild("ground").add<Solid>(Shape::box({600, 4, 600}, {0, -2, 0}), layer::ground);
        world().scene().add<Hub>();
        camera.add<Camera>();
        camera.add<Listener>();
    }

    CarDB_Input& spawn(std::string_view id = "Dorna", const Pose& pose = {}) {
        return *world().scene().spawn(findCar(carCatalogue(), id)->prefab, pose).get<CarDB_Input>();
    }

    Node& camera = world().scene().addChild("camera");
};

}  // namespace qv::test
