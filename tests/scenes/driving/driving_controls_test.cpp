/*
 * Drives real controls with made-up keys, fingers and gamepad events and reads the effect from the
 * vehicle, the dashboard, the minimap or the camera. Each test builds a cockpit, puts a car in it,
 * sends input and runs frames. Keys and fingers stay down until a matching release is sent, and
 * several tests build on that. The last test joins it all: a simulated beginner drives each car
 * round a circuit with the arrow keys.
 */
#include <gtest/gtest.h>

#include "art/circuits/circuit.h"
#include "engine/render/camera.h"
#include "foundation/texts.h"
#include "scenes/driving/cockpit.h"
#include "vehicle/racing_line.h"

namespace qv::test {
namespace {

/// A point of an element, as shares of its size.
Vec2 pointOn(Node& node, Vec2 share = Vec2(0.5f)) {
    // Shares count upwards from the lower left corner, and values outside 0 to 1 give points
    // beyond the element.
    return rectOf(node).screenBox().at(share);
}

// Sets twelve features, one for each accessory button that the test below expects to see.
void fitEverything(VehicleFeatures& has) {
    has.useNOS = has.useDodza = has.usePenumatic = has.useCarDance = has.useMusicPlayer = has.usePoliceSiren = true;
    has.useCrabWalk = has.useCarJump = has.useHandLight = has.useGTurn = has.useLightDance = has.useHeadLight = true;
}

TEST(DrivingControls, KeysAndGamepadDriveOnlyWhileTheGameRunsAndTheControlsShow) {
    Cockpit cockpit;
    Vehicle& car = cockpit.driveOnPlain();
    send({KeyEvent{Key::Up}, KeyEvent{Key::A}, KeyEvent{Key::Space}, PadAxisEvent{PadAxis::LeftTrigger, 0.5f}});
    EXPECT_EQ(std::tie(car.input.throttle, car.input.steer, car.input.handbrake, car.input.brake),
              std::tuple(1, -1, 1, 0.5f));
    // The same arrow key moves the menu focus when the game is halted. While driving it must not,
    // so no focus may appear.
    EXPECT_FALSE(ui().focus().isShown());

    world().timeScale = 0;
    runFrames();
    press(Key::Right);
    EXPECT_TRUE(ui().focus().isShown());
    world().timeScale = 1;
    runFrames();
    EXPECT_FALSE(ui().focus().isShown());

    // The keys sent at the start are still held, so a throttle of 0 shows that hidden controls cut
    // them off.
    cockpit.animations.GplayGeneralUI_DeActive();
    runFrames();
    EXPECT_EQ(car.input.throttle, 0);

    cockpit.animations.GplayGeneralUI_Active();
    // With the hub as the car's driver, the player's held keys must no longer reach it.
    car.driver = cockpit.hub;
    runFrames();
    EXPECT_EQ(car.input.throttle, 0);
}

TEST(DrivingControls, EverySteeringModeSteersAndCentresWhileAnotherFingerAccelerates) {
    const struct {
        int mode;
        const char* control;
        // The first two wheel drags are clockwise quarter turns, from left to top and from bottom
        // to left. The third starts at the hub and, like the stick's drag, ends outside the
        // control, where it still has to count.
        Vec2 from, to;
    } cases[] = {{0, "right", {0.5f, 0.5f}, {0.5f, 0.5f}},
                 {1, "wheel", {0.1f, 0.5f}, {0.5f, 0.9f}},
                 {1, "wheel", {0.5f, 0.1f}, {0.1f, 0.5f}},
                 {1, "wheel", {0.5f, 0.5f}, {1.2f, 0.5f}},
                 {2, "stick", {0.5f, 0.5f}, {1.5f, 0.5f}}};
    Cockpit cockpit;
    Vehicle& car = cockpit.driveOnPlain();
    // Finger 1 holds the gas through all the cases while finger 2 steers, so each change of mode
    // must leave the throttle at 1.
    send({PointerEvent{PointerEvent::Down, pointOn(cockpit.part("gas")), 1}});
    for (const auto& c : cases) {
        cockpit.controls.touch.setSteeringMode(c.mode);
        runFrames();
        Node& control = cockpit.part(c.control);
        send({PointerEvent{PointerEvent::Down, pointOn(control, c.from), 2},
              PointerEvent{PointerEvent::Move, pointOn(control, c.to), 2}});
        EXPECT_GT(car.input.steer, 0.7f) << c.control;
        send({PointerEvent{PointerEvent::Up, pointOn(control, c.to), 2}});
        // Steering needs a moment to return to the centre after the finger lifts.
        runFor(0.3s);
        EXPECT_EQ(car.input.steer, 0) << c.control;
        EXPECT_EQ(car.input.throttle, 1);
    }

    cockpit.controls.touch.setSteeringMode(3);
    cockpit.controls.touch.setSteeringMode(4);
    send({PadAxisEvent{PadAxis::LeftX, -1}});
    EXPECT_EQ(car.input.steer, -1);
    cockpit.machine.lean = 0.4f;
    // A pushed gamepad stick overrides the device's lean. Once it is centred the lean of 0.4
    // steers, until a held key takes over in turn.
    send({PadAxisEvent{PadAxis::LeftX, 0}});
    EXPECT_EQ(car.input.steer, 0.4f);
    send({KeyEvent{Key::Left}});
    runFor(0.4s);
    EXPECT_EQ(car.input.steer, -1);
}

TEST(DrivingControls, TheGradualPedalGivesMoreTheHigherItIsHeld) {
    Cockpit cockpit;
    cockpit.controls.touch.gradualThrottle = true;
    Vehicle& car = cockpit.driveOnPlain();
    send({PointerEvent{PointerEvent::Down, pointOn(cockpit.part("gradualGas"), {0.5f, 0.2f})}});
    EXPECT_NEAR(car.input.throttle, 0.2f, 0.1f);
    send({PointerEvent{PointerEvent::Move, pointOn(cockpit.part("gradualGas"), {0.5f, 0.9f})}});
    // Full throttle is reached before the pedal's upper edge, already at nine tenths of its
    // height.
    EXPECT_EQ(car.input.throttle, 1);
}

TEST(DrivingControls, TheLeverAndTheKeysAgreeOnManualGears) {
    Cockpit cockpit;
    Vehicle& car = cockpit.driveOnPlain();
    car.gearbox.automaticGear = false;
    // Shows the lever so that its positions can be tapped.
    cockpit.part("gear").show();
    press(Key::Q);
    EXPECT_EQ(cockpit.controls.gearLever.value(), 2);
    tap(cockpit.part("N"));
    EXPECT_TRUE(car.gearbox.NGear);
    tap(cockpit.part("D"));
    // D takes the car out of neutral first. The key then shifts, and the three values must agree
    // on first gear, forwards.
    press(Key::E);
    EXPECT_EQ(std::tie(car.gearbox.NGear, car.gearbox.direction, car.gearbox.gear), std::tuple(false, 1, 1));
}

TEST(Dashboard, AsksTheHubAboutEngineFogLightsAndRepair) {
    Cockpit cockpit;
    Vehicle& car = cockpit.driveOnPlain();
    cockpit.hub.agrees = false;
    tap(cockpit.part("engine"));
    // The car's engine was already started, so a refusal leaves it running. The key asks the hub
    // just as the button does.
    EXPECT_TRUE(car.engine.engineRunning);
    cockpit.hub.agrees = true;
    press(Key::I);
    layOut(cockpit.canvas);
    EXPECT_FALSE(car.engine.engineRunning);
    EXPECT_EQ(cockpit.controls.dashboard.engineCaption->text(), texts::engineOff.str());

    // The first tap is refused because the headlights are off. The second turns them on, so the
    // third works, and exactly one refusal is counted.
    for (const char* button : {"fogLights", "headLights", "fogLights"}) tap(cockpit.part(button));
    EXPECT_EQ(cockpit.hub.fogRefusals, 1);
    EXPECT_EQ(car.lights.fogLightsOn, FogLights::Front);

    EXPECT_FALSE(cockpit.part("repair").isShown());
    car.damage.hit(DamageZone::Front, 20);
    runFrames();
    EXPECT_TRUE(cockpit.part("repair").isShown());
    // The button goes away in network play even though the damage is still there.
    cockpit.hub.networked = true;
    runFrames();
    EXPECT_FALSE(cockpit.part("repair").isShown());
}

TEST(DrivingControls, AccessoriesShowWithTheirFeatureAndNothingCoversAnything) {
    Cockpit cockpit;
    const auto shown = [&] {
        // Frames run before the count because the buttons follow the car's features only as the
        // world advances.
        runFrames();
        return std::ranges::count_if(cockpit.controls.touch.accessories, [](auto& a) { return a.button->isShown(); });
    };
    EXPECT_EQ(shown(), 0);
    Vehicle& car = cockpit.driveOnPlain();
    car.features.useCrabWalk = true;
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(cockpit.part("crabWalk").isShown());
    fitEverything(car.features);
    EXPECT_EQ(shown(), 12);

    // Damage brings up the repair button and the manual gear parts are shown by hand, so the
    // layout is tested at its most crowded.
    car.damage.hit(DamageZone::Front, 20);
    for (const char* manual : {"gear", "gearUp", "gearDown"}) cockpit.part(manual).show();
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(2400, 1080)}) {
        world().screenSize = size;
        runFrames();
        EXPECT_EQ(untidy(), std::vector<std::string>());
        for (const Button* button : cockpit.canvas.allBelow<Button>())
            for (const Vec2 share : {Vec2(0.15f), Vec2(0.85f), Vec2(0.15f, 0.85f), Vec2(0.85f, 0.15f)})
                EXPECT_EQ(Screen().controlAt(pointOn(button->node(), share)), button) << button->node().path();
        EXPECT_LE(ui().buildOverlay().batches.size(), 3u);
    }
}

TEST(Minimap, TurnsWithItsTarget) {
    Cockpit cockpit;
    Minimap& map = cockpit.controls.minimap;
    map.target = world().scene().addChild("car");
    map.target->setPose({{100, 0, 50}, facing(axis::right)});
    // The target faces along x, so a point one range further along x is at the top of the map, (0,
    // 1). Its right-hand side is towards lower z, which gives (1, 0).
    EXPECT_LT(glm::distance(map.locate({100 + map.range, 0, 50}), Vec2(0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(map.locate({100, 0, 50 - map.range}), Vec2(1, 0)), 1e-4f);
}

TEST(ChaseCamera, WidensWithSpeedCutsToAMovedCarAndStaysOutOfWalls) {
    Cockpit cockpit;
    Vehicle& car = cockpit.driveOnPlain();
    const Node& eye = cockpit.camera.node();
    const float resting = cockpit.camera.camera().fieldOfView;
    send({KeyEvent{Key::W}});
    runFor(8s);
    send({KeyEvent{Key::W, false}});
    EXPECT_GT(cockpit.camera.camera().fieldOfView, resting + 4);

    car.placeAt({{-100, 0, 0}, facing(axis::right)});
    runFrames();
    // After a jump this far the camera has to be behind the car within a few frames, without a
    // slow swing.
    EXPECT_GT(eye.forward().x, 0.95f);

    // The wall is 2 thick and centred at -104, so its near face is at -103. The camera has to stay
    // at least 0.3 in front of it in each view.
    cockpit.addSolid(Shape::box({2, 30, 50}, {-104, 15, 0}), layer::obstacle);
    for (int view = 0; view < 4; ++view) {
        press(Key::C);
        EXPECT_GT(eye.worldPosition().x, -102.7f) << view;
    }
    // Four presses end on the chase view.
    EXPECT_EQ(cockpit.camera.view, ChaseCamera::View::Chase);
}

/// Knows only keys that are up or down, decides ten times a second, and acts a fifth of a second late.
class Newcomer {
public:
    // Keeps references to the car and the route, so both must outlive it. The planned speeds use
    // only part of the car's grip, 0.8 in corners and 0.6 for braking.
    Newcomer(const Vehicle& car, const Route& route) : car_(car), route_(route), line_(RacingLine::parallel(route)) {
        line_.planSpeeds(car, {.cornering = 0.8f, .braking = 0.6f});
    }

    void driveATenth() {
        const Vec3 position = car_.node().worldPosition();
        // The search starts from the last known distance, and the gap between the two places is
        // added to the distance driven.
        const Route::Place now = route_.locate(position, place.distance);
        driven += route_.gap(place.distance, now.distance);
        place = now;
        // The safe speed is read where the car will be in 0.4 seconds, to leave time for braking.
        const float speed = car_.forwardSpeed(), safe = line_.at(place.distance + speed * 0.4f).speed;
        // Like a person, it allows for the turn that is already under way.
        const Vec3 aim = car_.node().toLocal(route_.at(place.distance + 9 + speed * 0.7f).position);
        const float error = glm::degrees(std::atan2(aim.x, aim.z) - car_.body().angularVelocity().y * 0.25f);
        // All four keys get an event each time, so one that is no longer wanted is released.
        // Between the safe speed and 2 above it neither pedal is pressed, and errors within 2
        // degrees are left alone, which keeps the keys from flickering.
        late_.push_back({{{Key::Up, speed < safe},
                          {Key::Down, speed > safe + 2},
                          {Key::Left, error < -2},
                          {Key::Right, error > 2}}});
        // Decisions wait in a queue. The first is acted on when the third has joined it, two
        // tenths of a second after it was made.
        if (late_.size() > 2) {
            for (const KeyEvent& event : late_.front()) input().inject(event);
            late_.erase(late_.begin());
        }
        runFor(0.1s);
    }

    Route::Place place;
    float driven = 0;

private:
    const Vehicle& car_;
    const Route& route_;
    RacingLine line_;
    std::vector<std::array<KeyEvent, 4>> late_;
};

TEST(DrivingControls, ANewcomerLapsOnKeysWithoutSpinningOrCrashing) {
    const std::vector<std::string> cars = loadCarIds();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        Cockpit cockpit;
        Circuit circuit;
        // Cars are spread over the circuits in turn, starting over when there are more cars than
        // circuits.
        const std::string& id = circuitIds()[i % circuitIds().size()];
        // The circuit is built in steps, and the grid and route are used only when no step
        // remains.
        for (SceneBuild build = buildCircuit(world().scene().addChild("circuit"), id, circuit); build.step();) {
        }
        Vehicle& car = cockpit.driveFrom(circuit.grid[0], cars[i]);
        Newcomer newcomer(car, *circuit.route);
        float slide = 0, stray = 0;
        // Stops after 1500 tenths, or 150 seconds, so a car that gets stuck fails the distance
        // check below and does not run for ever.
        for (int tenths = 0; tenths < 1500 && newcomer.driven < circuit.route->length(); ++tenths) {
            newcomer.driveATenth();
            // Slide angles count only above a speed of 30, while the distance from the line is
            // watched throughout.
            if (car.speed() > 30) slide = std::max(slide, std::abs(car.steering.slideAngle()));
            stray = std::max(stray, std::abs(newcomer.place.offset));
        }
        EXPECT_GE(newcomer.driven, circuit.route->length()) << cars[i];
        EXPECT_LT(slide, 15) << cars[i];
        EXPECT_LT(stray, 5) << cars[i];
        EXPECT_TRUE(car.damage.isRepaired()) << cars[i];
    }
}

}  // namespace
}  // namespace qv::test
