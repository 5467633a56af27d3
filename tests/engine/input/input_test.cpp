/*
 * Feeds made-up key, pointer, pad and wheel events to an Input and checks the state it shows for
 * the frame that follows. Presses, releases and movement belong to one frame, whereas held keys
 * last until they are released, focus is lost or a node blocks input.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace qv {
namespace {

struct InputTest : testing::Test {
    // All events of one call fall into the same frame; an empty list gives a frame without input.
    void send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) in.inject(event);
        test::runFrames();
    }

    World world;
    Input in;
};

TEST_F(InputTest, APressAndReleaseInOneFrameCountsForThatFrame) {
    send({KeyEvent{Key::W}, KeyEvent{Key::W, false}, PointerEvent{PointerEvent::Down}, PointerEvent{PointerEvent::Up}});
    EXPECT_TRUE(in.wasPressed(Key::W) && in.isDown(Key::W) && in.wasReleased(Key::W));
    ASSERT_EQ(in.pointers().size(), 1u);
    EXPECT_TRUE(in.pointers()[0].began && in.pointers()[0].ended);

    send({});
    EXPECT_FALSE(in.isDown(Key::W) || in.wasPressed(Key::W));
    EXPECT_TRUE(in.pointers().empty());
}

TEST_F(InputTest, TwoFingersMoveApart) {
    send({PointerEvent{PointerEvent::Down, {10, 10}, 1}, PointerEvent{PointerEvent::Down, {20, 10}, 2}});
    // Both moves of finger 2 add up within the frame: from (20, 10) by way of (25, 10) to (32, 11)
    // makes (12, 1).
    send({PointerEvent{PointerEvent::Move, {25, 10}, 2}, PointerEvent{PointerEvent::Move, {32, 11}, 2},
          PointerEvent{PointerEvent::Move, {99, 99}}});
    ASSERT_EQ(in.pointers().size(), 2u) << "a mouse that only hovers is no pointer";
    EXPECT_EQ(in.pointers()[0].movement, Vec2(0));
    EXPECT_EQ(in.pointers()[1].movement, Vec2(12, 1));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    send({KeyEvent{Key::Up}, PadAxisEvent{PadAxis::RightTrigger, 1}});
    send({FocusLostEvent{}});
    EXPECT_FALSE(in.isDown(Key::Up));
    EXPECT_TRUE(in.wasReleased(Key::Up));
    EXPECT_EQ(in.axis(PadAxis::RightTrigger), 0);
}

TEST_F(InputTest, ALockLastsUntilEveryOwnerHasLiftedItOrIsGone) {
    Node &first = world.scene().addChild("first"), &second = world.scene().addChild("second");
    send({KeyEvent{Key::W}});
    in.block(first);
    in.block(second);
    EXPECT_FALSE(in.isDown(Key::W));

    in.unblock(first);
    // The lock of a destroyed owner still holds in the next frame and is gone in the one after,
    // without an unblock().
    second.destroy();
    send({KeyEvent{Key::S}, WheelEvent{1}});
    EXPECT_FALSE(in.isDown(Key::S) || in.wheel() != 0);

    // W went down before the lock, so it comes back as held and not as a new press.
    send({KeyEvent{Key::W, true, true}});
    EXPECT_TRUE(in.isDown(Key::W)) << "still held after the lock";
    EXPECT_FALSE(in.wasPressed(Key::W));
}

TEST(Keys, NamesMatchTheirKeys) {
    EXPECT_EQ(keyNamed("escape"), Key::Escape);
    EXPECT_EQ(keyNamed("7"), Key::Digit7);
    EXPECT_EQ(keyName(Key::PadStart), "PadStart");
    EXPECT_EQ(keyNamed("Esc"), std::nullopt);
}

}  // namespace
}  // namespace qv
