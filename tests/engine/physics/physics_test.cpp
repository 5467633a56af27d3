/*
 * Lets crates fall, slide and fly through small scenes and compares the outcome with simple
 * mechanics. The fixture holds a World and a Physics; nodes get their colliders through place(),
 * and running frames moves the bodies and raises the contact and trigger signals. Between steps
 * the node's position is smoothed, so some tests read the pose of the body and others that of its
 * node.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/solid.h"
#include "engine/physics/trigger.h"
#include "support/frames.h"

namespace qv {
namespace {

using test::runFor;
using test::runFrames;
using testing::ElementsAre;

struct PhysicsTest : testing::Test {
    // Members are destroyed in reverse order, so physics would go before world. Shutting down
    // first removes the bodies while physics still exists.
    ~PhysicsTest() override { world.shutDown(); }

    Node& place(std::string name, Vec3 position = Vec3(0)) {
        Node& node = world.scene().addChild(std::move(name));
        node.setPosition(position);
        return node;
    }
    Solid& addFloor() {
        // The box is 1 thick and centred at -0.5, which puts the top of the floor at height 0.
        // Crates are shifted up by half their size, so their node lies at the bottom and rests at
        // 0 too.
        return place("floor").add<Solid>(Shape::box({400, 1, 400}, {0, -0.5f, 0}), layer::ground,
                                         Surface{Surface::Kind::Grass, 0.6f});
    }
    Body& addCrate(Vec3 position, BodySetup setup = {}) {
        return place("crate", position).add<Body>(Shape::box(Vec3(1), {0, 0.5f, 0}), setup);
    }

    World world;
    Physics physics;
};

TEST_F(PhysicsTest, ABodyLandsOnceAndRestsWithItsNodeOnTheFloor) {
    addFloor();
    Body& crate = addCrate({3, 2, 0}, {.mass = 10, .centreOfMass = {0, 0.3f, 0}});
    std::vector<Contact> landings;
    crate.contactBegan.connect([&](const Contact& contact) { landings.push_back(contact); });
    runFor(3s);

    EXPECT_NEAR(crate.node().position().y, 0, 0.03f);
    ASSERT_FALSE(landings.empty());
    // A small bounce may bring a second landing. The speed below follows from the fall of 2: the
    // root of 2 * 9.81 * 2 is about 6.3.
    EXPECT_LE(landings.size(), 2u);
    EXPECT_EQ(landings[0].other.name(), "floor");
    EXPECT_NEAR(landings[0].speed, 6.3f, 0.3f);
    EXPECT_NEAR(landings[0].normal.y, 1, 0.01f);
}

TEST_F(PhysicsTest, FrozenAxesHoldAndMassCounts) {
    Body& crate = addCrate({0, 0, 0});
    crate.setVelocity({5, 0, 5});
    crate.freeze({.x = true, .y = true});
    crate.setMass(10);
    // Along z, 50 / 10 adds 5 to the 5 it has, so it covers 10 in a second. Aiming at the centre
    // of mass keeps it from spinning.
    crate.addImpulseAt({50, 50, 50}, crate.centreOfMass());
    runFor(1s);
    EXPECT_NEAR(glm::distance(crate.pose().position, Vec3(0, 0, 10)), 0, 0.01f);

    crate.release();
    runFor(1s);
    EXPECT_NEAR(crate.velocity().y, -gravity, 0.01f);
}

TEST_F(PhysicsTest, NodesMoveEvenlyBetweenStepsAndBodiesFollowTheirNodes) {
    Body& crate = addCrate({0, 0, 0});
    crate.setVelocity({6, 0, 0});
    runFrames(2);
    // 5 ms is less than a physics step, so many of these frames have no step of their own. The
    // node must still advance by 6 * 0.005 = 0.03 each time.
    for (int i = 0; i < 10; ++i) {
        const float before = crate.node().position().x;
        world.step(5ms);
        EXPECT_NEAR(crate.node().position().x - before, 0.03f, 1e-3f);
    }

    crate.node().setPosition({50, 0, 0});
    runFrames();
    // Moving the node carries the body along and keeps its velocity: one frame adds 6 / 60 = 0.1.
    EXPECT_NEAR(crate.pose().position.x, 50.1f, 0.01f);

    // Hiding takes the body out of reach of rays. It returns where its node is by then, and at
    // rest.
    crate.node().hide();
    EXPECT_FALSE(physics.castRay({50, 5, 0}, {50, -5, 0}));
    crate.node().setPosition({-9, 0, 0});
    crate.node().show();
    EXPECT_TRUE(physics.castRay({-9, 5, 0}, {-9, -5, 0}));
    EXPECT_EQ(crate.velocity(), Vec3(0));
}

TEST_F(PhysicsTest, RaysAndSweepsChooseByLayer) {
    addFloor();
    Body& crate = addCrate({0, 0, 0});
    place("rocks").add<Solid>(Shape().add(Shape::sphere(1), {{10, 0, 0}}));
    // An empty shape must be accepted and simply not be hit.
    place("nothing").add<Solid>(Shape());
    const Vec3 from{0, 5, 0}, to{0, -5, 0}, aside{10, 0, 0};

    EXPECT_EQ(physics.castRay(from, to)->collider, &crate);
    EXPECT_FLOAT_EQ(physics.castRay(from, to, layer::all, &crate)->distance, 5);
    EXPECT_EQ(physics.castRay(from, to, layer::scenery)->collider->surface().grip, 0.6f);
    EXPECT_FALSE(physics.castRay(from, to, layer::obstacle));
    EXPECT_NEAR(physics.castRay(from + aside, to + aside)->point.y, 1, 0.01f);
    // The sphere touches the floor one radius early, at 5 - 0.5.
    EXPECT_NEAR(physics.sweepSphere(from, to, 0.5f, layer::ground)->distance, 4.5f, 0.05f);
    EXPECT_FALSE(physics.castRay(from, from));
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWallButSlidesAlongItsSeams) {
    Shape wall;
    const std::uint32_t quad[] = {0, 1, 2, 2, 1, 3};
    // One flat wall in pieces of 2 along z. The first crate covers 2.5 per step and could jump
    // over it; the second slides across dozens of seams, and with no friction it must keep its
    // speed along z.
    for (float z = -20; z < 200; z += 2)
        wall.add(Shape::triangles(std::vector<Vec3>{{9, -5, z}, {9, 5, z}, {9, -5, z + 2}, {9, 5, z + 2}}, quad));
    place("wall").add<Solid>(wall);

    for (Vec3 velocity : {Vec3(150, 0, 0), Vec3(8, 0, 60)}) {
        Body& crate = addCrate({0, 0, 0}, {.centreOfMass = {0, 0.5f, 0}, .friction = 0, .continuous = true});
        crate.freeze({.y = true});
        crate.setVelocity(velocity);
        runFor(2s);
        EXPECT_LT(crate.pose().position.x, 9);
        EXPECT_NEAR(crate.velocity().z, velocity.z, 1);
        crate.node().destroy();
    }
}

TEST_F(PhysicsTest, TriggersNoticeBodiesAndTheTriggersThatRideOnThem) {
    Body& crate = addCrate({0, 0, 0});
    crate.freeze({.y = true});
    crate.setVelocity({0, 0, 5});
    Node& feeler = crate.node().addChild("feeler");
    feeler.setPosition({0, 0.5f, 3});
    // The feeler rides 3 ahead of the crate, so it enters and leaves the gate before the crate
    // arrives. The trigger named "beside" overlaps the gate from the start and must not be
    // reported, as it rides on no body.
    feeler.add<Trigger>(Shape::sphere(0.2f));
    auto& gate = place("gate", {0, 0, 6}).add<Trigger>(Shape::box({4, 4, 1}));
    place("beside", {0, 0, 6}).add<Trigger>(Shape::box({4, 4, 1}));

    std::vector<std::string> events;
    int stays = 0;
    gate.entered.connect([&](Node& node) { events.push_back("+" + node.name()); });
    gate.exited.connect([&](Node& node) { events.push_back("-" + node.name()); });
    gate.stayed.connect([&](Node&) { ++stays; });
    runFor(1.2s);
    EXPECT_TRUE(gate.contains(crate.node()));
    // Hiding a node inside the gate counts as leaving it.
    crate.node().hide();
    runFrames();
    EXPECT_THAT(events, ElementsAre("+feeler", "-feeler", "+crate", "-crate"));
    EXPECT_GT(stays, 20);
}

TEST_F(PhysicsTest, ListenersMayDestroyWhatTheyAreToldAbout) {
    Solid& floor = addFloor();
    // The order of events matters: the first crate lands first and removes the floor, so the
    // second falls through to the pit, which removes that crate and then itself in the middle of
    // its own signal.
    Body &first = addCrate({0, 1, 0}), &second = addCrate({5, 3, 0});
    first.contactBegan.connect([&](const Contact& contact) {
        contact.other.destroy();
        first.node().destroy();
    });
    auto& pit = place("pit", {5, -4, 0}).add<Trigger>(Shape::box(Vec3(3)));
    pit.entered.connect([&](Node& node) {
        node.destroy();
        pit.node().destroy();
    });
    const Ref<Component> doomed[] = {floor, first, second, pit};
    runFor(3s);
    for (const auto& component : doomed) EXPECT_FALSE(component);
}

}  // namespace
}  // namespace qv
