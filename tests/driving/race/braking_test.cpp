/*
 * Checks the routine that brakes a car to a stand: its rate, its direction, the speed below which
 * it stops the car outright, and when it ends. The routine runs on a separate owner, so the tests
 * can stop it or destroy the car independently.
 */
#include "driving/race/braking.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

struct Owner : Component {};

struct Braked : testing::Test, Sandbox {
    Node& car = world().scene().addChild("car");
    Body& body = car.add<Body>(Shape::box(Vec3(1)));
    Owner& owner = world().scene().addChild("owner").add<Owner>();

    // Keeps gravity out of the measured speed, since nothing lies under the box.
    Braked() { body.freeze({.y = true}); }
};

TEST_F(Braked, ACarSlowsAtTheRateGivenAlongItsWayAndBelowItsStandIsStoppedDead) {
    const struct {
        Braking braking;
        float from, after;  ///< Metres a second, and seconds.
        // The default rate works out at 20: 12 - 20 * 0.5 = 2. In the last case two frames of 1/60
        // s leave 0.75 - 0.667 = 0.083, which the default standstill would have cut to zero.
        float speed, within;
    } cases[] = {
        {{}, 12, 0.5f, 2, 0.35f},
        {{.deceleration = 5}, 12, 0.5f, 9.5f, 0.1f},
        {{}, 12, 0.7f, 0, 0},
        {{}, 0.75f, 0.02f, 0, 0},
        {{.standstill = 0.00001f}, 0.75f, 0.02f, 0.083f, 0.001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The direction has length 1, so from is the speed, and x / z stays 0.75 while braking.
        body.setVelocity(Vec3(0.6f, 0, 0.8f) * c.from);
        owner.run(brakeToStand(car, 3s, c.braking));
        runFor(Seconds(c.after));
        const Vec3 velocity = body.velocity();
        EXPECT_NEAR(glm::length(velocity), c.speed, c.within);
        if (c.speed > 0) {
            EXPECT_NEAR(velocity.x / velocity.z, 0.75f, 0.001f) << "along the way it went";
        }
        // The brake is given 3 s and would otherwise work on into the next case.
        world().routines().stopAllOf(owner);
    }
}

TEST_F(Braked, TheBrakeEndsOnTimeOrWithTheCar) {
    body.setVelocity({0, 0, 100});
    const RunningRoutine brake = owner.run(brakeToStand(car, 1s, {}));
    runFor(0.9s);
    EXPECT_TRUE(brake.isRunning());
    runFor(0.2s);
    EXPECT_FALSE(brake.isRunning());
    // After 1.1 s the loss is 20, not 22, because braking ended at 1 s.
    EXPECT_NEAR(body.velocity().z, 80, 0.5f);

    const RunningRoutine cut = owner.run(brakeToStand(car, 10s, {}));
    // The owner lives on, so it is the loss of the car that has to end the routine, long before
    // its 10 s.
    car.destroy();
    runFrames(2);
    EXPECT_FALSE(cut.isRunning());
}

}  // namespace
}  // namespace qv::test
