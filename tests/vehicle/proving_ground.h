// A world in which to drive cars without a window, and the standard measurements.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "support/frames.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {

/// Runs until the condition holds, and gives the seconds that took, or `limit`.
inline float secondsUntil(const auto& condition, float limit = 120) {
    int frames = 0;
    for (; frames < limit * 60 && !condition(); ++frames) runFrames();
    return frames / 60.f;
}

inline float uprightness(const Vehicle& car) {
    return (car.body().pose().rotation * axis::up).y;
}

struct ProvingGround {
    explicit ProvingGround(std::uint64_t seed = 1) : random(seed) {}
    ~ProvingGround() { world.shutDown(); }

    Node& addSolid(const Shape& shape, Layers layer, Surface surface = {}) {
        return world.scene().addChild("scenery").add<Solid>(shape, layer, surface).node();
    }
    /// 800 m wide, and long enough for any top speed.
    Node& addPlain(Surface surface = {}) {
        Shape tiles;
        for (float z = -400; z < 16000; z += 400) tiles.add(Shape::box({800, 4, 400}, {0, -2, z}));
        return addSolid(tiles, layer::ground, surface);
    }
    Vehicle& addCar(const std::string& id, const Pose& pose = {}) {
        Node& node = world.scene().addChild(id);
        node.setPose(pose);
        Vehicle& car = node.add<Vehicle>(VehicleTuning::load(id));
        car.engine.start();
        return car;
    }

    World world;
    RandomSource random;
    Physics physics;
    Fleet fleet;
};

/// Sets the car rolling along +Z from the origin, in the right gear and with no input.
inline void launch(Vehicle& car, float kmh) {
    car.input = {};
    car.placeAt({});
    car.gearbox.selectDirection(1);
    for (int frame = 0; frame < 120; ++frame) {
        car.body().setVelocity({0, car.body().velocity().y, kmh / kmhPerMetreASecond});
        runFrames();
    }
    car.body().teleport({{0, car.body().pose().position.y, 0}, car.body().pose().rotation});
}

inline float secondsTo100(Vehicle& car) {
    launch(car, 0);
    car.input.throttle = 1;
    return secondsUntil([&] { return car.speed() >= 100; });
}

inline float topSpeed(Vehicle& car) {
    launch(car, 0);
    car.input.throttle = 1;
    runFor(90s);
    return car.speed();
}

inline float metresToStopFrom100(Vehicle& car) {
    launch(car, 100);
    car.input.brake = 1;
    secondsUntil([&] { return car.speed() < 0.5f; });
    return car.body().pose().position.z;
}

}  // namespace qv::test
