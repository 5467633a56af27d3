/*
 * Runs tweens on a node by stepping a world and compares positions with hand-worked values. Tweens
 * advance with the world's frames, so nothing moves until a test runs some. The cases cover easing
 * curves, delays, stopping, sequences, loops and shakes, including targets destroyed halfway.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace qv::test {
namespace {

struct TweenTest : testing::Test {
    World world;
    Tweens tweens;
    Node& node = world.scene().addChild("target");

    float xAfter(Seconds duration) {
        runFor(duration);
        return node.position().x;
    }
    // Linear easing makes each expected position a plain proportion of the time passed.
    Tween slideTo(float x, Seconds duration) { return tween(node).moveX(x, duration).ease(Ease::Linear); }
};

TEST(Ease, CurvesAreUnbrokenAndHaveTheirShape) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},      {Ease::OutQuad, 0.4375f}, {Ease::InOutQuad, 0.125f}, {Ease::OutSine, 0.3827f},
        {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f}, {Ease::OutBack, 0.8174f},  {Ease::InOutBack, -0.0997f},
        {Ease::OutBounce, 0.4727f}, {Ease::OutQuart, 0.6836f}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(eased(ease, 0.25f), expected, 1e-3f);
        // Neighbouring samples may differ by at most 0.01, so a jump between the pieces of a curve
        // fails.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(eased(ease, i / 1000.f), eased(ease, (i + 1) / 1000.f), 0.01f);
    }
}

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndEndsOnce) {
    int ended = 0;
    slideTo(10, 1s).delay(1s).onDone([&] { ++ended; });
    // Moved during the delay, so the slide must start from 2, not 0: halfway to 10 is 6. The y of
    // 7 must survive, as the tween drives x alone.
    node.setPosition({2, 7, 0});
    EXPECT_NEAR(xAfter(1.5s), 6, 1e-4f);
    runFor(0.5s);
    EXPECT_EQ(node.position(), Vec3(10, 7, 0));
    runFor(1s);
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsStopped) {
    world.timeScale = 0;
    slideTo(10, 1s);
    tween(node).scale(3, 1s).unscaled();
    EXPECT_EQ(xAfter(1s), 0);
    EXPECT_EQ(node.scale(), Vec3(3));
}

TEST_F(TweenTest, AStoppedOrOrphanedTweenNeverEnds) {
    slideTo(10, 1s).onDone([] { FAIL(); });
    runFor(0.5s);
    tween(node).stop();
    EXPECT_NEAR(xAfter(1s), 5, 1e-4f);

    const Tween orphan = slideTo(10, 1s).onDone([] { FAIL(); });
    // This sequence belongs to the scene, so it outlives the node that its inner tween moves and
    // must cope with the missing target.
    sequence(world.scene()).then(slideTo(0, 1s));
    node.destroy();
    runFor(2s);
    EXPECT_FALSE(orphan.isRunning());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(node.position().x); };
    sequence(node).call(note).then(slideTo(1, 10ms)).call(note).pause(10ms).then(slideTo(2, 10ms)).onDone(note);
    // One 100 ms step covers both slides and the pause. The callbacks must still see x as it was
    // at their own moments, not the final 2.
    world.step(0.1s);
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
}

TEST_F(TweenTest, AJoinedTweenLengthensItsSequence) {
    // The joined slide starts with the scaling and ends after 2 + 1 s, so the last slide runs from
    // 3 s to 4 s. At 2.5 s x is halfway to 4, at 3.75 s three quarters of the way back, at 1.
    const Tween all =
        sequence(node).then(tween(node).scale(0, 0.5s)).with(slideTo(4, 1s).delay(2s)).then(slideTo(0, 1s));
    EXPECT_NEAR(xAfter(2.5s), 2, 1e-4f);
    EXPECT_NEAR(xAfter(1.25s), 1, 1e-4f);
    runFor(0.25s);
    EXPECT_FALSE(all.isRunning());
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    const std::pair<Loop, std::array<float, 4>> cases[] = {{Loop::Restart, {2, 7, 6, 1}},
                                                           {Loop::BackAndForth, {2, 7, 2, 1}}};
    for (const auto& [loop, expected] : cases) {
        node.setPosition(Vec3(0));
        Tween looping = sequence(node).then(slideTo(4, 1s)).then(slideTo(8, 1s)).loop(loop);
        // These add up to 0.5, 1.75, 3.5 and 4.25 s in a cycle of 2 s. At 3.5 s a restarted loop
        // is 1.5 s into its second pass, at 6, while a returning one has come back to 2.
        const Seconds waits[] = {0.5s, 1.25s, 1.75s, 0.75s};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(xAfter(waits[i]), expected[i], 1e-3f) << i;
        looping.stop();
    }
}

TEST_F(TweenTest, AShakeStraysWithinItsStrengthAndComesHome) {
    tween(node).shakeScale({.strength = 0.3f, .frequency = 13, .fades = false}, 1s);
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        runFrames();
        furthest = std::max(furthest, std::abs(node.scale().x - 1));
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.1f), testing::Le(0.3f)));
    // Exactly 1 again, although without fading the shake keeps its full strength until it ends.
    EXPECT_EQ(node.scale(), Vec3(1));
}

}  // namespace
}  // namespace qv::test
