/*
 * Renders overlays offscreen and reads pixels back, covering clipping, blending, a second camera's
 * target used as a texture, and a picture made from a template. A test fills the scene, adds a
 * rectangle with `show`, then calls `shoot`, which must come after each change because `pixel`
 * reads the last shot.
 */
#include "engine/render/picture.h"
#include "stage.h"
#include "support/frames.h"

namespace qv::test {
namespace {

using Overlays = Stage;

TEST_F(Overlays, AreClippedAndBlendedOverTheScene) {
    put({0, 0, 1}, materials::unlit(blue));
    OverlayBatch& batch = show(std::make_shared<Texture>(Pixmap({1, 1}, red)), Vec2(0), Vec2(side), {1, 1, 1, 0.5f});
    batch.clipMin = {10, 20};
    // The upper limit is exclusive, so column 29 is drawn and 30 is not; 500 reaches beyond the
    // 96-pixel window and must do no harm.
    batch.clipMax = {30, 500};
    shoot();
    for (IVec2 inside : {IVec2(10, 20), IVec2(29, 95)}) EXPECT_THAT(pixel(inside), Shows(Color(0.5f, 0, 0.5f, 1)));
    for (IVec2 outside : {IVec2(9, 20), IVec2(10, 19), IVec2(30, 50)}) EXPECT_THAT(pixel(outside), Shows(blue));
    EXPECT_EQ(pixel({10, 20}).a, 1);

    // One call remains, the overlay's own, so the model behind it is skipped.
    overlay.hidesScene = true;
    shoot();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(Overlays, ShowAMirrorUprightAndAsOftenAsItAsks) {
    const MaterialPtr material = materials::unlit(red);
    // Layer 2 keeps the model out of the main camera's view, so red or green can come only through
    // the mirror.
    put({2.5f, 2.5f, 5}, material).layers = 2;
    Camera& mirror = world.scene().addChild("mirror").add<Camera>();
    mirror.target = std::make_shared<RenderTarget>(IVec2(48));
    mirror.layers = 2;
    mirror.orthoHeight = 10;
    mirror.mirrored = true;
    mirror.background = Color(0);
    mirror.redrawEvery = 2;
    camera.background = blue;
    shoot();
    EXPECT_EQ(renderer->stats().drawCalls, 0) << "A target that nothing shows is drawn.";

    show(mirror.target);
    // The first shot draws the target red. The second reuses it although the material is green by
    // then, and the third redraws it.
    for (Color expected : {red, red, green}) {
        shoot();
        // Ten metres fill 96 pixels, so x = 2.5 would land at 72; mirrored, it lands at 24, while
        // y stays at 72.
        EXPECT_THAT(pixel({24, 72}), Shows(expected));
        EXPECT_THAT(pixel({72, 72}), Shows(blue));
        material->color = green;
        runFrames();
    }
}

TEST_F(Overlays, ShowAPictureOfASubjectThatIsGone) {
    const MaterialPtr material = materials::unlit(red);
    const Template subject{"subject", [&](Node& node) {
                               node.add<Model>(square(), material);
                               Node& top = node.addChild("top");
                               top.setPosition({0, 2, 0});
                               top.add<Model>(square(), materials::unlit(green));
                               Node& spare = node.addChild("spare");
                               // The hidden node is far to the side; if it counted towards the
                               // framing, the two visible squares would shrink away from the
                               // sampled pixels.
                               spare.setPosition({50, 0, 0});
                               spare.add<Model>(square(), material);
                               spare.hide();
                           }};
    show(pictureOf(subject, {.size{64, 64}, .seenFrom{0, 0, -1}}));
    // Changed after the picture was asked for, so the red expected below shows that it keeps the
    // earlier colour.
    material->color = black;
    camera.background = blue;
    runFrames();
    // The second pass runs in a new window and renderer, where the picture must appear again.
    for (int context = 0; context < 2; ++context) {
        shoot();
        EXPECT_THAT(pixel({48, 6}), Shows(red));
        EXPECT_THAT(pixel({48, 89}), Shows(green));
        EXPECT_THAT(pixel({15, 48}), Shows(blue));
        shoot();
        EXPECT_EQ(renderer->stats().drawCalls, 1);
        openWindow();
    }
}

}  // namespace
}  // namespace qv::test
