/*
 * Simulates dragging, zooming and idling on an orbiting camera and checks where it ends up. The
 * fixture builds a scene with a drag area, a button and the camera, and lets it run briefly before
 * a test body starts. Tests then send input, let time pass and read the result back from the
 * camera's node. The camera keeps its state between inputs, so the order of steps within a test
 * matters.
 */
#include "foundation/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "support/player_input.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

constexpr Vec2 middle{640, 360}, onButton{20, 20};

struct Orbit : testing::Test {
    Orbit() {
        Node& canvas = world().scene().addChild("canvas").add<Canvas>().node();
        canvas.addChild("area").add<DragArea>().node().setTag("TouchArea");
        canvas.addChild("button").add<Button>().rect().pin(anchor::bottomLeft, Vec2(0), Vec2(50));
        runFor(0.9s);
    }
    // Brings the angle into -180 to 180, so that 359 reads as -1, the form in which the limits are
    // written.
    float tilt() const { return std::remainder(toEuler(camera.node().rotation()).x, 360.f); }
    float turn() const { return toEuler(camera.node().rotation()).y; }
    float range() const { return glm::length(camera.node().position()); }

    // Must stay above the camera: members are built in this order, and the camera's initialiser
    // already needs the scene.
    Sandbox sandbox;
    Camera_Controller& camera = addToScene<Camera_Controller>([](Camera_Controller& made) {
        made.node().add<Camera>();
        made.target = world().scene();
        made.DefaultCamSetup = MainCamSetup::onOrbit(Vec3(0), 10, 90, 6.5f, 40);
    });
};

TEST_F(Orbit, ADragTiltsWithinLimitsUnlessItStartsOnAButton) {
    // The cases share one camera. The drag from the button leaves the starting 10, the next stops
    // at -1, and four upward drags of about 12 degrees (48 in all) are enough to cross the 39
    // degrees from there to 38.
    const struct {
        Vec2 from, by;
        float tilt;
    } cases[] = {{onButton, {0, 300}, 10}, {middle, {0, 300}, -1}, {middle, {0, -300}, 38}};
    for (const auto c : cases) {
        // A mouse tilts it by about 12 degrees for each of them.
        for (int times = 0; times < 4; ++times) drag(c.from, c.by);
        EXPECT_NEAR(tilt(), c.tilt, 0.01f);
    }
}

TEST_F(Orbit, AMouseTiltsAsMuchFromAnyDistance) {
    const auto tiltAfterADragFrom = [&](float wheel) {
        camera.ResetCamera();
        runFor(1s);
        send({WheelEvent{wheel}});
        const float before = tilt();
        // Short enough to stay clear of the limits, at about 1.6 degrees; a drag cut off by a
        // limit would give equal tilts from any distance.
        drag(middle, {0, 40}, 2s);
        return tilt() - before;
    };
    const float near = tiltAfterADragFrom(30), far = tiltAfterADragFrom(-30);
    // Without this, a drag that did nothing would pass as equal from both distances.
    EXPECT_LT(near, -1);
    EXPECT_NEAR(near, far, 0.01f);
}

TEST_F(Orbit, WheelAndPinchZoomWithinLimits) {
    send({WheelEvent{30}});
    EXPECT_NEAR(range(), 4, 0.01f);
    send({PointerEvent{PointerEvent::Down, {100, 360}, 1}, PointerEvent{PointerEvent::Down, {1200, 360}, 2}});
    // Alternating between 200 and 201 makes each event a real move, while the fingers stay about
    // 100 apart instead of the 1100 they began with.
    for (int frame = 0; frame < 300; ++frame) send({PointerEvent{PointerEvent::Move, {200 + frame % 2, 360}, 2}});
    EXPECT_NEAR(range(), 7.5f, 0.02f);
}

TEST_F(Orbit, LeftAloneItTurnsEverFasterUpToItsLimit) {
    const auto turnInASecondAfter = [&](Seconds time) {
        runFor(time);
        const float before = turn();
        runFor(1s);
        // A turn from 359 to 4 counts as 5, not -355.
        return std::remainder(turn() - before, 360.f);
    };
    // The waits add up: this measures the second after 10 s, and the next line the one after 71 s.
    EXPECT_NEAR(turnInASecondAfter(10s), 0.95f, 0.05f);
    EXPECT_NEAR(turnInASecondAfter(60s), 5, 0.1f);
    tapAt(middle);
    EXPECT_NEAR(turnInASecondAfter(0s), 0, 0.01f);
}

TEST_F(Orbit, AViewpointIsReachedRoundTheCarAndMayLockTheCamera) {
    MainCamSetup opposite = MainCamSetup::onOrbit(Vec3(0), 5, 270, 5, 30);
    opposite._CanCotroll = false;
    camera.ResetCamera();
    camera.SetCameraWithSetup(opposite);
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        // The two viewpoints lie 180 degrees apart on the orbit, so a straight path between them
        // would pass close to the centre.
        ASSERT_GT(range(), 4.9f);
    }
    drag(middle, {200, 100});
    EXPECT_EQ(camera.node().position(), opposite._Position);
}

}  // namespace
}  // namespace qv::test
