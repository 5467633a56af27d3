/*
 * Drives one car over a flat plain and checks how it answers to pedals, gears, damage, accessories
 * and suspension settings. Tests set an input, let game time pass and then read the car's state,
 * so the order of the steps matters: speed, gear and damage carry over from one step to the next
 * within a test. Lights and tuning data are tested on their own, without a world.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "vehicle/proving_ground.h"

namespace qv::test {
namespace {

// The ProvingGround base is built before the members, so the world exists when they are
// initialised. The plain is declared ahead of the car so that there is ground when the car is
// added.
struct Car : testing::Test, ProvingGround {
    Node& plain = addPlain();
    Vehicle& car = addCar("Homa");

    // The input replaces the previous one whole, so a field that is not named goes back to its
    // default. It stays in force after the call, until something sets another.
    void hold(VehicleInput input, Seconds duration) {
        car.input = input;
        runFor(duration);
    }
};

TEST_F(Car, AnAutomaticBacksOnTheBrakeAndReturnsOnTheThrottle) {
    hold({.throttle = 1}, 5s);
    EXPECT_GE(car.gearbox.gear, 1);
    hold({.brake = 1}, 1s);
    EXPECT_TRUE(car.lamps().brake);
    // One second of braking leaves the car still rolling forwards with its brake lamps lit.
    // Holding the same pedal for eight more makes it reverse, and then the reverse lamp is lit
    // instead.
    hold({.brake = 1}, 8s);
    EXPECT_NEAR(car.forwardSpeed(), -11, 1);
    EXPECT_TRUE(car.lamps().reverse && !car.lamps().brake);
    hold({.throttle = 1}, 3s);
    EXPECT_GT(car.forwardSpeed(), 3);
}

TEST_F(Car, AManualKeepsToTheGearAndDirectionChosen) {
    car.gearbox.automaticGear = false;
    hold({.throttle = 1}, 8s);
    // The manual box stays in the gear chosen, so eight seconds of full throttle end at the limit
    // of that gear.
    EXPECT_NEAR(car.speed(), car.gearbox.gears[0].maxSpeed, 2);
    car.gearbox.shiftDown();
    // Shifting down from the lowest gear must not select reverse.
    EXPECT_EQ(car.gearbox.direction, 1);
    car.gearbox.shiftUp();
    hold({.throttle = 1}, 8s);
    EXPECT_NEAR(car.speed(), car.gearbox.gears[1].maxSpeed, 2);
    // The same long press that sends an automatic backwards only brings a manual to a standstill.
    hold({.brake = 1}, 6s);
    EXPECT_LT(car.speed(), 0.1f);

    // Direction 0 is neutral: the throttle raises the revs but the car stays where it is.
    // Direction -1 then turns the same throttle into backward travel.
    car.gearbox.selectDirection(0);
    hold({.throttle = 1}, 2s);
    EXPECT_LT(car.speed(), 0.1f);
    EXPECT_GT(car.engine.revs(), 0.9f);
    car.gearbox.selectDirection(-1);
    hold({.throttle = 1}, 2s);
    EXPECT_LT(car.forwardSpeed(), -3);
}

TEST_F(Car, ItObeysOnlyWhoeverHasControlAndShrugsOffBadInput) {
    car.canControl = false;
    hold({.throttle = 1}, 1s);
    EXPECT_LT(car.speed(), 0.1f);

    // canControl is still false here, so the car moves only because an external controller has
    // taken over. The gear, the direction, one suspension distance and the steering are spoilt at
    // the same time, and the car must still pull away upright.
    car.externalController = true;
    car.gearbox.gear = 99;
    car.gearbox.direction = 0;
    car.wheels[0].suspensionDistance = NAN;
    hold({.throttle = 1e9f, .steer = NAN}, 3s);
    EXPECT_GT(car.forwardSpeed(), 2);
    EXPECT_GT(uprightness(car), 0.99f);
}

TEST_F(Car, AnEmptyTankStopsTheEngineUnlessFuelIsFree) {
    car.engine.fuelTank = 0.05f;
    fleet.isFuelFree = [] { return true; };
    hold({.throttle = 1}, 5s);
    // The comparison is exact because free fuel must not be drawn at all, not merely slowly.
    EXPECT_EQ(car.engine.fuelTank, 0.05f);

    fleet.isFuelFree = [] { return false; };
    hold({.throttle = 1}, 5s);
    EXPECT_EQ(car.engine.fuelTank, 0);
    car.engine.start();
    EXPECT_FALSE(car.engine.engineRunning);
    EXPECT_LT(secondsUntil([&] { return car.speed() < 0.1f; }), 120);
}

TEST_F(Car, ACrashDentsAndSlowsItUntilItIsRepairedEvenWhilePaused) {
    // Taken while the car is whole, as the yardstick for the damaged sprint at the end.
    const float whole = secondsTo100(car);
    int knocks = 0;
    car.impact.connect([&](const Contact&) { ++knocks; });
    // Damage is switched off in the first round, so the car is still whole when the second one
    // begins.
    for (bool damageOff : {true, false}) {
        fleet.isDamageOff = [=] { return damageOff; };
        launch(car, 110);
        // Cleared after the launch, so that only contacts from the run at the wall are counted.
        knocks = 0;
        Node& wall = addSolid(Shape::box({20, 3, 1}, {0, 1.5f, 10}), layer::obstacle);
        runFor(1s);
        wall.destroy();
        EXPECT_GT(knocks, 0);
        EXPECT_EQ(car.damage.isRepaired(), damageOff);
    }
    EXPECT_GT(car.damage.of(DamageZone::Front), 0.4f);
    EXPECT_EQ(car.damage.of(DamageZone::Rear), 0);
    EXPECT_GT(secondsTo100(car), whole * 1.04f);

    // With a time scale of 0 no game time passes, so the repair must not wait for the game clock.
    world.timeScale = 0;
    car.damage.requestRepair();
    runFrames();
    EXPECT_TRUE(car.damage.isRepaired());
}

TEST_F(Car, AccessoriesChangeHowItGoes) {
    // Boost is held in each sprint, even without NOS, so the input is the same and only the fitted
    // accessories differ.
    const auto speedAfterSprint = [&] {
        launch(car, 60);
        hold({.throttle = 1, .boost = 1}, 3s);
        return car.speed();
    };
    int backfires = 0;
    car.engine.backfired.connect([&] { ++backfires; });
    const float standard = speedAfterSprint();
    car.features.useTurbo = true;
    const float turbo = speedAfterSprint();
    EXPECT_GT(turbo, standard + 2);
    EXPECT_EQ(backfires, 0);
    car.features.useNOS = car.features.useExhaustFlame = true;
    EXPECT_GT(speedAfterSprint(), turbo + 10);
    EXPECT_LT(car.engine.nitro(), 0.5f);
    EXPECT_GT(backfires, 0);

    // The torque is doubled before the first stop so that the wheels skid. The second stop differs
    // only in having ABS and must be more than 4 % shorter.
    car.brakeTorque *= 2;
    const float skidding = metresToStopFrom100(car);
    car.features.ABS = true;
    EXPECT_LT(metresToStopFrom100(car), skidding * 0.96f);

    launch(car, 0);
    // With the rear wheels steering as well as the front, the car moves sideways while its nose
    // stays close to +Z, hence a large x together with a forward.z near 1.
    for (Wheel& wheel : car.wheels) wheel.canSteer = true;
    hold({.throttle = 0.5f, .steer = 1}, 3s);
    EXPECT_GT(car.node().position().x, 3);
    EXPECT_GT(car.node().forward().z, 0.95f);
}

TEST_F(Car, SuspensionSettingsMoveTheBodyAndLeaveTheWheelsOnTheGround) {
    // At a distance of 0.2 the body rises by target times distance: from -0.05 at target 0 to 0.15
    // at target 1, passing 0 at 0.25.
    struct {
        float target, distance, height;
    } cases[] = {{0, 0.2f, -0.05f}, {1, 0.2f, 0.15f}, {0, 0.04f, -0.09f}, {1, 0.79f, 0.47f}, {0.25f, 0.2f, 0}};
    for (auto c : cases) {
        for (Wheel& wheel : car.wheels) {
            wheel.targetPosition = c.target;
            wheel.suspensionDistance = c.distance;
        }
        runFor(3s);
        EXPECT_NEAR(car.node().position().y, c.height, 0.01f);
        // The plain's surface is at y 0, so a wheel that touches it has its centre one wheel
        // radius up, whatever the height of the body.
        EXPECT_NEAR(car.node().toWorld(car.wheels[RearLeft].localPose().position).y, car.tuning().size.wheelRadius,
                    0.01f);
    }

    // One long corner tilts the body down to the right. The car must then rest like that for ten
    // seconds without creeping away.
    car.wheels[FrontLeft].suspensionDistance = 0.79f;
    runFor(10s);
    EXPECT_LT(car.node().right().y, -0.03f);
    EXPECT_LT(car.speed(), 0.05f);
    EXPECT_LT(glm::length(car.node().position() * Vec3(1, 0, 1)), 0.2f);
}

TEST_F(Car, ItClimbsKerbsLandsJumpsAndGetsUpWhenTipped) {
    // The first box is a kerb 0.15 m high across the car's path, and the second a tilted ramp
    // further on. Crossing both must not count as damage.
    Shape course = Shape::box({20, 0.15f, 3}, {0, 0.075f, 20});
    addSolid(course.add(Shape::box({20, 0.2f, 16}), {{0, 0.5f, 60}, fromEuler({-14, 0, 5})}), layer::ground);
    launch(car, 0);
    hold({.throttle = 1}, 12s);
    EXPECT_GT(car.speed(), 100);
    EXPECT_TRUE(car.damage.isRepaired());

    // Dropped on its side and then on its roof, with no input, the car has five seconds to get
    // back on four wheels.
    for (float roll : {90.f, 180.f}) {
        car.placeAt({{50, 1.6f, 0}, fromEuler({0, 0, roll})});
        hold({}, 5s);
        EXPECT_EQ(car.wheelsOnGround(), 4);
    }
}

TEST(Lights, FogLampsNeedOtherLightsAndIndicatorsBlink) {
    Lights lights;
    EXPECT_FALSE(lights.stepFogLights());
    lights.stepHeadLights();
    EXPECT_TRUE(lights.stepFogLights());
    EXPECT_TRUE(lights.lamps(false, false).frontFog);
    // With the earlier step this makes four, which brings the head lights round to off again and
    // puts the fog lamp out with them.
    for (int press = 0; press < 3; ++press) lights.stepHeadLights();
    EXPECT_FALSE(lights.anyOn() || lights.lamps(false, false).frontFog);

    lights.toggleIndicators(Indicators::Left);
    EXPECT_TRUE(lights.lamps(false, false).leftIndicator && !lights.lamps(false, false).rightIndicator);
    lights.advance(0.5f);
    EXPECT_FALSE(lights.lamps(false, false).leftIndicator);
}

// The car text leaves out mass and gears on purpose. Gears then come from the base layer, 7,
// unless the extra line gives 3. A missing mass, a mass of 9 and the unknown name girp must each
// raise an error that names the field.
TEST(Tuning, TheLastLayerWinsAndAFaultNamesItsField) {
    const auto read = [](std::string_view extra) {
        const std::string car = fmt::format(R"(class = "E"
            drive = "BIASED"
            length = 4
            width = 2
            height = 1.4
            wheelbase = 2.5
            track = 1.5
            wheelRadius = 0.3
            wheelWidth = 0.2
            clearance = 0.2
            frontOverhang = 0.8
            torque = 300
            topSpeed = 200
            brakeTorque = 3000
            {})",
                                            extra);
        return VehicleTuning::read(Data::load("cars/base.toml"), Data::parse(car, "car.toml"));
    };
    EXPECT_EQ(read("mass = 900").gears, 7);
    EXPECT_EQ(read("mass = 900\ngears = 3").gears, 3);
    for (auto [extra, field] : {std::pair{"", "mass"}, {"mass = 9", "mass"}, {"mass = 900\ngirp = 1", "girp"}})
        EXPECT_THAT([&] { read(extra); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
}

}  // namespace
}  // namespace qv::test
