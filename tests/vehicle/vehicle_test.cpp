/*
 * Puts each car in the list of ids through the same trials: standing still, sprinting, stopping,
 * steering hard, hitting a barrier and drifting. The fixture gives each test its own world with a
 * plain and one car, and the measurements come from proving_ground.h, which relaunch the car from
 * the origin. Limits are taken from the car's own tuning where they depend on the car.
 */
#include "vehicle/vehicle.h"

#include <gtest/gtest.h>

#include "vehicle/proving_ground.h"

namespace qv::test {
namespace {

struct EveryCar : testing::TestWithParam<std::string>, ProvingGround {
    Node& plain = addPlain();
    Vehicle& car = addCar(GetParam());
    Vec3 position() const { return car.body().pose().position; }
};
// The id becomes the end of the test's name, so it must be unique and made of characters that
// googletest allows there, letters and digits.
INSTANTIATE_TEST_SUITE_P(, EveryCar, testing::ValuesIn(loadCarIds()), [](const auto& info) { return info.param; });

TEST_P(EveryCar, StandsStillOnTheFlatAndOnASlope) {
    for (Vec3 tilt : {Vec3(0), Vec3(10, 0, 8)}) {
        plain.hide();
        plain.setRotation(fromEuler(tilt));
        plain.show();
        car.placeAt(plain.pose());
        runFor(3s);
        const Vec3 start = position();
        EXPECT_LT(glm::length(start), tilt.x ? 0.1f : 0.005f);
        // secondsUntil gives back its limit when the condition was never met, so a result of 60
        // means that the car did not creep for a whole minute.
        EXPECT_EQ(secondsUntil([&] { return car.speed() > 0.02f; }, 60), 60);
        EXPECT_LT(glm::distance(position(), start), 0.01f);
    }
}

TEST_P(EveryCar, ReachesItsTopSpeedStopsStraightAndGainsFromEachUpgrade) {
    const VehicleTuning& stock = car.tuning();
    const float sprint = secondsTo100(car), top = topSpeed(car);
    // The throttle is still down from the top speed run. Fifteen more seconds show whether the car
    // had really levelled off.
    runFor(15s);
    // The speed must be read first, because measuring the stop launches the car afresh.
    const float later = car.speed(), stop = metresToStopFrom100(car);
    fmt::print("| {} | {:c} | {} | {:.1f} | {:.0f} | {:.1f} |\n", GetParam(), 'A' + stock.carClass, nameOf(stock.drive),
               sprint, top, stop);
    EXPECT_NEAR(top, stock.topSpeed, 0.05f * stock.topSpeed);
    EXPECT_NEAR(later, top, 0.005f * top) << "still gaining";
    EXPECT_NEAR(position().x, 0, 0.05f);
    EXPECT_LT(stop, 50);

    // Each upgrade is undone before the next, so that a gain can come from one change only.
    // Maximum speed is last and needs no undoing.
    car.engine.engineTorque = stock.torque * 1.2f;
    EXPECT_LT(secondsTo100(car), sprint * 0.96f);
    car.engine.engineTorque = stock.torque;

    car.brakeTorque = stock.brakeTorque * 1.2f;
    EXPECT_LT(metresToStopFrom100(car), stop * 0.96f);
    car.brakeTorque = stock.brakeTorque;

    car.body().setMass(stock.mass * 0.8f);
    EXPECT_LT(secondsTo100(car), sprint * 0.96f);
    car.body().setMass(stock.mass);

    car.setMaxspeed(stock.topSpeed * 1.2f);
    EXPECT_NEAR(topSpeed(car), car.maxspeed(), 0.05f * car.maxspeed());
}

TEST_P(EveryCar, NeitherRollsNorSpinsUnderFullLockAtAnyRideHeight) {
    for (float distance : {0.04f, 0.2f, 0.79f})
        for (float kmh : {50.f, 110.f, car.maxspeed()})
            for (VehicleInput keys : {VehicleInput{.throttle = 1}, VehicleInput{.brake = 1}, VehicleInput{}}) {
                SCOPED_TRACE(fmt::format("{} m, {} km/h, pedals {} {}", distance, kmh, keys.throttle, keys.brake));
                for (Wheel& wheel : car.wheels) wheel.suspensionDistance = distance;
                launch(car, kmh);
                car.input = keys;
                float lean = 1, slide = 0;
                // A round lasts 300 frames, or less if the car falls to 35 km/h. The steering
                // swings from full lock one way to the other for frames 100 to 199, and back
                // again.
                for (int frame = 0; frame < 300 && car.speed() > 35; ++frame) {
                    car.input.steer = frame / 100 == 1 ? -1 : 1;
                    runFrames();
                    lean = std::min(lean, uprightness(car));
                    slide = std::max(slide, std::abs(car.steering.slideAngle()));
                }
                // An uprightness of 0.98 is a lean of about 11 degrees. The worst frame of the
                // round is what counts.
                EXPECT_GT(lean, 0.98f);
                EXPECT_LT(slide, 15);
            }
}

TEST_P(EveryCar, StaysThisSideOfABarrierAtTopSpeed) {
    for (float angle : {0.f, 40.f, 75.f}) {
        SCOPED_TRACE(angle);
        launch(car, car.maxspeed() * 1.3f);
        const Pose place{{0, 0, 30}, fromEuler({0, angle, 0})};
        // The barrier is only 0.3 m thick. At 260 km/h a car covers 1.2 m in a sixtieth of a
        // second, so checking positions frame by frame could miss it.
        Node& barrier = addSolid(Shape().add(Shape::box({3000, 1, 0.3f}, {0, 0.5f, 0}), place), layer::obstacle);
        car.input.throttle = 1;
        runFor(3s);
        // A negative product means that the car is still on the side it came from, whatever the
        // angle of the barrier.
        EXPECT_LT(glm::dot(position() - place.position, place.rotation * axis::forward), 0);
        EXPECT_GT(uprightness(car), 0.9f);
        barrier.destroy();
    }
}

TEST_P(EveryCar, SwingsItsTailOnTheHandbrakeAndHoldsADrift) {
    launch(car, 70);
    car.input = {.steer = 1, .handbrake = 1};
    EXPECT_LT(secondsUntil([&] { return car.steering.slideAngle() > 30; }, 2), 1);

    fleet.preset = HandlingPreset::Drift;
    launch(car, 60);
    car.input = {.throttle = 1, .steer = 1};
    runFor(2s);
    // The drift is lost if the slide leaves 21 to 45 degrees or the speed drops below 35. Reaching
    // the limit of 8 seconds means that neither happened.
    const auto losesIt = [&] { return std::abs(car.steering.slideAngle() - 33) > 12 || car.speed() < 35; };
    EXPECT_EQ(secondsUntil(losesIt, 8), 8) << car.steering.slideAngle() << " degrees at " << car.speed();
    EXPECT_GT(car.wheels[RearLeft].slip, 0.9f);
    car.input.steer = 0;
    runFor(1.5s);
    EXPECT_NEAR(car.steering.slideAngle(), 0, 3);
}

}  // namespace
}  // namespace qv::test
