/*
 * Steps a world frame by frame and inspects the sprites of a Particles component: where they are
 * left along a moving node, which colour they keep, how they age, and whether the graphics switch
 * stops them.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/render/graphics_settings.h"
#include "support/frames.h"

namespace qv {
namespace {

TEST(Particles, TrailBehindTheirNodeKeepTheirColourAndDie) {
    World world;
    Node& exhaust = world.scene().addChild("exhaust");
    auto& smoke = exhaust.add<Particles>(
        ParticleLook{.rate = 240, .velocity{0, 0, 0}, .scatter = 0, .color = rgb(0xff0000)}, true);
    test::runFrames();
    smoke.look.color = rgb(0x0000ff);
    exhaust.setPosition({4, 0, 0});
    test::runFrames();

    const std::vector<Spot> sprites = smoke.sprites();
    ASSERT_EQ(sprites.size(), 8u);
    EXPECT_EQ(sprites.front().color.r, 1);
    EXPECT_EQ(sprites.back().color.r, 0);
    // At 240 a second a frame emits 4. The second frame's four are spread along the move from 0 to
    // 4, so sprites 3 to 7 lie at 0, 1, 2, 3 and 4.
    for (int i = 3; i < 8; ++i) EXPECT_NEAR(sprites[i].position.x, i - 3, 0.01f);

    smoke.stop();
    // Ageing follows the world's time, so two seconds at scale zero remove nothing.
    world.timeScale = 0;
    test::runFor(2s);
    EXPECT_EQ(smoke.sprites().size(), 8u);
    world.timeScale = 1;
    test::runFor(1.1s);
    EXPECT_TRUE(smoke.sprites().empty());
}

TEST(Particles, OnlyOptionalOnesObeyTheSwitch) {
    World world;
    graphics().particles = false;
    for (bool optional : {false, true}) {
        auto& sparks = world.scene().add<Particles>(ParticleLook{.optional = optional});
        sparks.burst(5);
        EXPECT_EQ(sparks.sprites().size(), optional ? 0u : 5u);
    }
}

}  // namespace
}  // namespace qv
