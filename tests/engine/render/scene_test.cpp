/*
 * Renders small scenes offscreen and compares pixels and draw statistics with values worked out by
 * hand. Tests place models with `put`, change the scene or the graphics settings, call `shoot` and
 * then sample through `seenAt`, which projects a world point with the camera. The camera must
 * therefore stand as it did for the shot. Between them the tests cover orientation, light, shadow,
 * haze, culling, batching, blending and recovery after the window is replaced.
 */
#include "engine/render/environment.h"
#include "engine/render/glow.h"
#include "engine/render/particles.h"
#include "stage.h"
#include "support/frames.h"

namespace qv::test {
namespace {

using Scene = Stage;

TEST_F(Scene, XIsRightYIsUpAndClockwiseIsTheFront) {
    put({2.5f, 2.5f, 5}, materials::unlit(red));
    // Turned half round, this one shows its back and must vanish. The next has its winding
    // reversed by a negative scale and must still count as facing the camera.
    put({-2.5f, 2.5f, 5}, materials::unlit(green)).node().setRotation(fromEuler({0, 180, 0}));
    put({2.5f, -2.5f, 5}, materials::unlit(blue)).node().setScale({-1, 1, 1});
    shoot();
    // A 90 degree view shows 5 m to either side at a depth of 5, so 2.5 m is 24 pixels from the
    // centre at 48.
    EXPECT_THAT(pixel({72, 72}), Shows(red));
    EXPECT_THAT(pixel({24, 72}), Shows(black));
    EXPECT_THAT(pixel({72, 24}), Shows(blue));
    EXPECT_LT(glm::distance(camera.toScreen({2.5f, -2.5f, 5}).value(), Vec2(72, 24)), 0.01f);
    EXPECT_FALSE(camera.toScreen({0, 0, -1}));
}

TEST_F(Scene, LightIsAddedUpBeforeGamma) {
    world.scene().add<Environment>(Atmosphere{
        .toSun{0, 0, -1}, .sunColor = Color(1), .sunStrength = 0.5f, .skyLight = black, .groundLight = black});
    put({0, 0, 5}, materials::lit());
    shoot();
    // Half-strength light met head-on is 0.5 before gamma, and 0.5^(1/2.2) is about 0.73, or 186
    // of 255, which is 0xba. Without the conversion it would be near 0x80.
    EXPECT_THAT(seenAt({0, 0, 5}), Shows(rgb(0xbababa)));
}

TEST_F(Scene, ShadowsFallAwayFromTheSunFromMediumQualityUp) {
    world.scene().add<Environment>(Atmosphere{.toSun{-1, 1, 0}});
    put({0, -4, 8}, materials::lit(), MeshBuilder().floor(Vec3(0), Vec2(40)).build());
    // The sun stands at 45 degrees on the left and the block 4 m above the floor, so its shadow
    // lands 4 m to the right, at x = 4; x = -4 stays lit.
    Model& block = put({0, 0, 8}, materials::lit(), MeshBuilder().box(Vec3(0), {2, 0.2f, 3}).build());
    const auto shade = [&] {
        shoot();
        return seenAt({-4, -4, 8}).r - seenAt({4, -4, 8}).r;
    };
    graphics().quality = Quality::Low;
    EXPECT_NEAR(shade(), 0, 0.01f);
    // The unshadowed colour from Low quality is the reference for finding ground that wrongly
    // shades itself at higher settings.
    const Color sunlit = seenAt({-4, -4, 8});
    for (Quality quality : {Quality::Medium, Quality::High}) {
        graphics().quality = quality;
        EXPECT_GT(shade(), 0.25f);
        EXPECT_THAT(seenAt({-4, -4, 8}), Shows(sunlit)) << "The ground shades itself.";
    }
    block.castsShadow = false;
    EXPECT_NEAR(shade(), 0, 0.01f);
}

TEST_F(Scene, HazeHidesTheFarLimitAndTheSkyStaysBehindEverything) {
    // With no background colour the sky is drawn, as the horizon and blue checks need.
    camera.background.reset();
    camera.farLimit = 200;
    put({0, 100, 198}, materials::unlit(red)).node().setScale(Vec3(20));
    put({0, -2, 5}, materials::unlit(red));
    shoot();
    EXPECT_THAT(seenAt({0, 100, 198}), Shows(Atmosphere().horizon));
    EXPECT_THAT(seenAt({0, -2, 5}), Shows(red));
    EXPECT_GT(seenAt({0, 9, 10}).b, seenAt({0, 9, 10}).r + 0.2f);

    // Without fog the same model appears red, so above it was drawn and hidden by haze, not cut
    // off by the far limit.
    graphics().fog = false;
    shoot();
    EXPECT_THAT(seenAt({0, 100, 198}), Shows(red));
}

TEST_F(Scene, ModelsAreCulledAndSimplifiedWithDistance) {
    graphics().quality = Quality::Low;
    Model& model = put(Vec3(0), materials::unlit(red));
    // Up to 10 m the red level is used, up to 20 m the green one, and beyond that nothing is
    // drawn.
    model.levels[0].reach = 10;
    model.levels.push_back({{{square(), materials::unlit(green)}}, 20});
    struct {
        Vec3 position;
        Layers layers;
        int calls;
        Color seen;
    } cases[] = {
        {{0, 0, 5}, mainLayer, 1, red},    {{0, 0, 15}, mainLayer, 1, green},   {{0, 0, 25}, mainLayer, 0, black},
        {{0, 0, -5}, mainLayer, 0, black}, {{5.9f, 0, 5}, mainLayer, 1, black}, {{6.1f, 0, 5}, mainLayer, 0, black},
        {{0, 0, 5}, 2, 0, black}};
    // At a depth of 5 the view ends at x = 5. The square centred on 5.9 reaches in to 4.9 and
    // costs a call, though the sampled centre stays black; the one at 6.1 reaches 5.1 and is
    // culled.
    for (const auto& c : cases) {
        model.node().setPosition(c.position);
        model.layers = c.layers;
        shoot();
        EXPECT_EQ(renderer->stats().drawCalls, c.calls);
        EXPECT_THAT(seenAt({0, 0, 1}), Shows(c.seen));
    }
}

TEST_F(Scene, CopiesAndModelsThatShareAMeshTakeOneCall) {
    graphics().quality = Quality::Low;
    const MeshPtr mesh = square();
    put({0, 3, 5}, materials::unlit(blue), mesh);
    put({0, 0, 5}, materials::unlit(), mesh).copies = {
        {placement({{-3, 0, 0}}), red}, {placement({{3, 0, 0}}), green}, {placement({{30, 0, 0}})}};
    shoot();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    // Three squares of two triangles each: the copy at x = 30 is out of view and left out, while
    // the others share a call despite their different colours.
    EXPECT_EQ(renderer->stats().triangles, 6);
    EXPECT_THAT(seenAt({0, 3, 5}), Shows(blue));
    EXPECT_THAT(seenAt({-3, 0, 5}), Shows(red));
    EXPECT_THAT(seenAt({3, 0, 5}), Shows(green));
}

TEST_F(Scene, SurfacesBlendOverWhatLiesBehind) {
    // Added before the surfaces behind it, so blending in order of creation would give wrong
    // colours.
    Model& front = put({0, 0, 4}, materials::unlit());
    put({0, 0, 5}, materials::unlit(withAlpha(blue, 0.5f), {}, Blend::Alpha));
    put({0, 0, 6}, materials::unlit(green));
    struct {
        Blend blend;
        float alpha;
        Color seen;
    } cases[] = {{Blend::Opaque, 0.4f, red},
                 {Blend::CutOut, 0.6f, red},
                 {Blend::CutOut, 0.4f, {0, 0.5f, 0.5f, 1}},
                 {Blend::Alpha, 0.4f, {0.4f, 0.3f, 0.3f, 1}},
                 {Blend::Additive, 0.4f, {0.4f, 0.5f, 0.5f, 1}}};
    // Half-clear blue over green gives (0, 0.5, 0.5) behind the front square. Red at 0.4 blended
    // over that gives (0.4, 0.3, 0.3), while adding keeps the full 0.5s. A cut-out pixel is either
    // drawn whole or dropped.
    for (const auto& c : cases) {
        front.levels[0].parts[0].material = materials::unlit(withAlpha(red, c.alpha), {}, c.blend);
        shoot();
        EXPECT_THAT(seenAt({0, 0, 1}), Shows(c.seen));
    }
}

TEST_F(Scene, ADecalCoversTheSurfaceThatItLiesOn) {
    put({0, -2, 6}, materials::unlit(green), MeshBuilder().floor(Vec3(0), Vec2(100)).build());
    // Lies at exactly the same height as the floor, so without the decal setting the two would
    // compete for the same depth.
    put({0, -2, 6}, materials::make({.shading = Shading::Unlit, .color = red, .decal = 1}),
        MeshBuilder().floor(Vec3(0), Vec2(6)).build());
    shoot();
    for (float z = 3.5f; z < 8; z += 0.5f) EXPECT_THAT(seenAt({0, -2, z}), Shows(red));
}

TEST_F(Scene, ParticlesAndGlowsFaceTheCamera) {
    camera.node().setRotation(fromEuler({0, 90, 0}));
    Node& puff = world.scene().addChild("puff");
    puff.setPosition({5, 2, 0});
    // With no velocity or scatter the ten particles lie on top of each other and add up to a
    // strong red.
    puff.add<Particles>(ParticleLook{.velocity{0, 0, 0}, .scatter = 0, .startSize = 2, .endSize = 2, .color = red})
        .burst(10);
    Node& lamp = world.scene().addChild("lamp");
    lamp.setPosition({5, -2, 0});
    lamp.lookAt(Vec3(0));
    lamp.add<Glow>(green, 2.f, true);
    runFor(0.2s);
    shoot();
    EXPECT_GT(seenAt({5, 2, 0}).r, 0.8f);
    EXPECT_GT(seenAt({5, -2, 0}).g, 0.8f);

    // Turned away from the camera, the glow must go dark.
    lamp.lookAt({9, -2, 0});
    shoot();
    EXPECT_THAT(seenAt({5, -2, 0}), Shows(black));
}

TEST_F(Scene, ChangesShowAndOutliveTheContext) {
    const auto texture = std::make_shared<Texture>(Pixmap({8, 8}, red), TextureOptions{.mipmaps = true});
    const auto mesh = std::make_shared<Mesh>();
    put({0, 0, 2}, materials::unlit(Color(1), texture), mesh);
    // Draws the mesh while it is still empty, so the later edits must replace what the renderer
    // already holds.
    renderer->draw(overlay);
    mesh->edit() = square()->geometry();
    renderer->draw(overlay);

    for (Vertex& vertex : mesh->edit().vertices) vertex.position.x += 1;
    // Two separate regions change between draws, and both must arrive. Rows count from the top:
    // green fills the upper right of the texture and blue the lower right.
    texture->update({4, 5}, Pixmap({4, 3}, blue));
    texture->update({4, 0}, Pixmap({4, 3}, green));
    // The second pass uses a new context, so everything must be uploaded again from what the mesh
    // and texture keep in memory.
    for (int context = 0; context < 2; ++context) {
        shoot();
        EXPECT_THAT(seenAt({-0.5f, 0, 2}), Shows(black));
        EXPECT_THAT(seenAt({0.5f, 0.7f, 2}), Shows(red));
        EXPECT_THAT(seenAt({1.5f, 0.7f, 2}), Shows(green));
        EXPECT_THAT(seenAt({1.5f, -0.7f, 2}), Shows(blue));
        openWindow();
    }
}

}  // namespace
}  // namespace qv::test
