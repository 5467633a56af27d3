/*
 * Runs traffic round a square block and checks how many cars there are, where they come and go,
 * and how they behave when blocked or hit. Block builds the world, the lanes and the player, and
 * the tests then let time pass and read the list of cars. Cars may only come or go out of sight,
 * so adding a camera, or choosing where it stands, decides whether their number can change.
 */
#include "vehicle/traffic/traffic.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "engine/render/camera.h"
#include "support/frames.h"
#include "vehicle/traffic/sight.h"

namespace qv {
namespace {

using test::runFor;

/// One lane round a square of 120 m, clockwise. The player stands in the middle of it.
class Block {
public:
    explicit Block(int cars) {
        Lanes lanes;
        // The first lane runs along x = -60 from z = -48 to 48, and each further one is turned by
        // another 90 degrees. The links then join each lane to the next and the last to the first
        // across the corners.
        for (int side = 0; side < 4; ++side) {
            const Quat turn = fromEuler({0, 90.f * side, 0});
            lanes.addLane(std::array{turn * Vec3(-60, 0, -48), turn * Vec3(-60, 0, 48)}, 12);
        }
        for (int side = 0; side < 4; ++side) lanes.link(side, (side + 1) % 4, side);
        const TrafficModel model{{"car", [](Node&) {}}};
        traffic = world_.scene().addChild("traffic").add<Traffic>(lanes, std::vector{model}, 1);
        traffic->player = player;
        traffic->maxActiveVehicles = cars;
    }
    ~Block() { world_.shutDown(); }

    /// From high above, so that no car can come or go.
    void watchEverything() {
        Node& camera = world_.scene().addChild("camera");
        camera.setPose({{0, 150, 0}, fromEuler({90, 0, 0})});
        camera.add<Camera>();
    }

private:
    // These stand ahead of the public members because members are built in the order of
    // declaration, and player's initialiser needs the world.
    World world_;
    Physics physics_;

public:
    Node& player = world_.scene().addChild("player");
    Ref<Traffic> traffic;
};

TEST(Traffic, KeepsToItsNumberAndCanBeSwitchedOff) {
    Block block(5);
    runFor(5s);
    EXPECT_EQ(block.traffic->cars().size(), 5u);
    block.traffic->maxActiveVehicles = 2;
    runFor(1s);
    EXPECT_EQ(block.traffic->cars().size(), 2u);

    for (int round = 0; round < 40; ++round) {
        // Hiding must empty the list at once. Showing must fill it to the limit again, in each of
        // the forty rounds.
        block.traffic->node().hide();
        ASSERT_TRUE(block.traffic->cars().empty());
        block.traffic->node().show();
        runFor(3s);
        ASSERT_EQ(block.traffic->cars().size(), 2u) << "cars that left still take up room";
    }
}

TEST(Traffic, NeverAppearsOrVanishesInSight) {
    Block block(4);
    block.player.add<Camera>();
    std::map<TrafficCar*, Vec3> before;
    int changes = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        // The limit changes every 300 frames between 6 and 0, so the traffic keeps filling up and
        // draining away.
        block.traffic->maxActiveVehicles = frame / 300 % 2 ? 0 : 6;
        test::runFrames();
        std::map<TrafficCar*, Vec3> now;
        for (const Ref<TrafficCar>& car : block.traffic->cars()) now[car.get()] = car->node().worldPosition();
        // Compares both ways: a car missing from the new frame has vanished, and one missing from
        // the old frame has just appeared. Each is judged by its position in the frame that has
        // it.
        for (const auto& [one, other] : {std::pair{&before, &now}, {&now, &before}})
            for (const auto& [car, position] : *one) {
                if (other->contains(car)) continue;
                ++changes;
                // The camera looks along +Z from the middle, so a point with z below |x| is more
                // than 45 degrees off to one side, or behind.
                EXPECT_LT(position.z, std::abs(position.x)) << "inside the camera's right angle";
            }
        before = now;
    }
    // Guards against a run in which hardly any car came or went and the loop proved nothing.
    EXPECT_GT(changes, 20);
}

TEST(Traffic, ABuildingHidesACarButALampPostDoesNot) {
    Block block(0);
    block.player.setPosition({0, 2, 0});
    block.player.add<Camera>();
    // Both solids stand on the line from the eye to the point at z = 60. The post is half a metre
    // wide, the house 14 m.
    world().scene().addChild("post").add<Solid>(Shape::box({0.5f, 9, 0.5f}, {0, 4, 20}));
    EXPECT_TRUE(isInSight({0, 0, 60}));
    world().scene().addChild("house").add<Solid>(Shape::box({14, 9, 14}, {0, 4, 40}));
    EXPECT_FALSE(isInSight({0, 0, 60}));
}

TEST(Traffic, QueuesBehindThePlayerAndDrivesOnAfterwards) {
    Block block(3);
    runFor(3s);
    block.watchEverything();
    // The player now stands in the first lane, where cars drive towards +Z. The camera overhead
    // keeps the three cars from being removed, so they must queue up behind z = 20.
    block.player.setPose({{-60, 0, 20}, fromEuler({0, 70, 0})});
    runFor(70s);
    ASSERT_EQ(block.traffic->cars().size(), 3u);
    for (const Ref<TrafficCar>& car : block.traffic->cars()) {
        EXPECT_LT(car->speed(), 0.1f);
        EXPECT_FALSE(car->isShaken());
        EXPECT_NEAR(car->node().worldPosition().z, 5, 11);
    }
    block.player.setPosition(Vec3(0));
    runFor(6s);
    for (const Ref<TrafficCar>& car : block.traffic->cars()) EXPECT_GT(car->speed(), 3);
}

TEST(Traffic, ACarThatIsHitIsKnockedAsideWaitsAndReturnsToItsLane) {
    Block block(1);
    runFor(2s);
    block.watchEverything();
    TrafficCar& car = *block.traffic->cars().at(0);
    Node& rammer = world().scene().addChild("rammer");
    // The rammer starts 3 m to the left of the car and is pushed towards its right. It is
    // destroyed after 0.3 seconds so that it cannot block the way back to the lane.
    rammer.setPosition(car.node().toWorld({-3, 0.7f, 0}));
    rammer.add<Body>(Shape::sphere(0.5f), BodySetup{.mass = 1200}).setVelocity(car.node().right() * 16.f);
    runFor(0.3s);
    rammer.destroy();
    runFor(2s);
    EXPECT_TRUE(car.isShaken());
    EXPECT_GT(car.strayed(), 1);
    EXPECT_GT(car.node().up().y, 0.999f);

    runFor(20s);
    EXPECT_GT(car.speed(), 3);
    EXPECT_LT(car.strayed(), 0.6f);
}

TEST(Traffic, RepeatsExactly) {
    const auto run = [] {
        Block block(6);
        runFor(40s);
        std::vector<Vec3> positions;
        for (const Ref<TrafficCar>& car : block.traffic->cars()) positions.push_back(car->node().worldPosition());
        return positions;
    };
    // Each run builds a new world, and the positions must match exactly, without a tolerance.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace qv
