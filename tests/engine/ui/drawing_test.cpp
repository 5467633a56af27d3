/*
 * Lays out small user interfaces and inspects the result without rendering it. The Drawing tests
 * read the vertices, clip limits and atlas pixels from `buildOverlay`, which reflects changes to
 * the elements when it is called again. The Tidiness tests compare the messages from `untidy`, one
 * for each layout fault, and the text blocks that labels produce. Element boxes are given as two
 * opposite corners with y pointing up.
 */
#include "engine/core/error.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "stage.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Drawing : Stage {
    static Sprite square() {
        // The rectangle fills the whole view box, so the drawn area equals the area of the
        // element.
        return Sprite::fromSvg(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#fff"/></svg>)");
    }
    // Adds up triangle areas without sign, so winding does not matter, but an overlap would be
    // counted twice.
    static float areaDrawn() {
        const Overlay& overlay = ui().buildOverlay();
        const auto corner = [&](std::size_t i) { return Vec3(overlay.vertices[overlay.indices[i]].position, 0); };
        float area = 0;
        for (std::size_t i = 0; i < overlay.indices.size(); i += 3)
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }
};

TEST_F(Drawing, AFillCoversItsShare) {
    Image& image = put<Image>(canvas, "image", {{0, 0}, {100, 100}}, square());
    for (const Fill style : {Fill::FromLeft, Fill::FromTop, Fill::Radial}) {
        for (const float share : {0.f, 0.125f, 0.5f, 0.875f}) {
            image.fillStyle = style;
            image.setFill(share);
            // For the 100 by 100 image, a share of 0.125 must cover 1250; radially that is a 45
            // degree wedge reaching the square's edge.
            EXPECT_NEAR(areaDrawn(), share * 10000, 1) << static_cast<int>(style) << " " << share;
        }
    }
}

TEST_F(Drawing, OnlyAnOpaqueImageOverTheWholeScreenHidesTheScene) {
    Image& image = put<Image>(canvas, "image", wholeScreen);
    Group& group = image.node().add<Group>();
    EXPECT_TRUE(ui().buildOverlay().hidesScene);
    group.setAlpha(0.99f);
    EXPECT_FALSE(ui().buildOverlay().hidesScene);
    group.setAlpha(1);
    // The image keeps its old width, so on a wider screen it leaves part of the scene uncovered.
    world.screenSize = {1000, 450};
    EXPECT_FALSE(ui().buildOverlay().hidesScene);
}

TEST_F(Drawing, AScaleTweenReusesItsPixelsAndAFullAtlasRecovers) {
    Image& image = put<Image>(canvas, "image", {{0, 0}, {300, 300}}, square());
    put<Label>(canvas, "label", wholeScreen, "سلام 42");
    // Copied by value, since the overlay is built again in the loop and this must remain the first
    // answer.
    const Vec2 uv = ui().buildOverlay().vertices[0].uv;
    for (const float scale : {0.1f, 0.73f, 1.1f}) {
        image.rect().setScale(scale);
        EXPECT_EQ(ui().buildOverlay().vertices[0].uv, uv);
    }

    // A hundred large sizes, each needing pixels of its own, overfill the atlas, which must make
    // room without losing the picture in use.
    for (int side = 380; side < 480; ++side) {
        image.rect().setSize(Vec2(side));
        const Overlay& overlay = ui().buildOverlay();
        const Pixmap& page = overlay.batches[0].texture->pixels();
        // Vertices 0 and 2 are opposite corners, so their mean is the middle of the picture in the
        // atlas. That pixel must be solid white, whatever was evicted.
        const IVec2 middle = (overlay.vertices[0].uv + overlay.vertices[2].uv) / 2.f * Vec2(page.size());
        ASSERT_EQ(page.at(middle.x, middle.y), Pixel(255));
        ASSERT_LE(overlay.batches.size(), 2u);
    }
}

TEST_F(Drawing, AFieldShowsNothingOfALongTextOutsideItselfWhetherOrNotItIsEdited) {
    TextField& field = put<TextField>(canvas, "field", {{100, 100}, {220, 140}});
    field.setText(std::string(20, 'W'));
    for (const bool editing : {false, true}) {
        field.onFocus(editing);
        const Overlay& overlay = ui().buildOverlay();
        float left = 800, right = 0;
        for (const OverlayBatch& batch : overlay.batches)
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                // Letters may extend past the field as long as the batch's clip hides them, so
                // each x is first limited to what can be seen.
                const float x = std::clamp(overlay.vertices[overlay.indices[i]].position.x,
                                           static_cast<float>(batch.clipMin.x), static_cast<float>(batch.clipMax.x));
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_GE(left, 100 - 0.5f) << "editing " << editing;
        EXPECT_LE(right, 220 + 0.5f) << "editing " << editing;
    }
}

TEST_F(Drawing, ABadPictureIsRefusedWhenLoaded) {
    // Refused at once with an error, for a missing file, for text that is not SVG and for an SVG
    // with nothing in it.
    EXPECT_THROW(Sprite::svg("pictures/none.svg"), FatalError);
    EXPECT_THROW(Sprite::fromSvg("not a picture"), FatalError);
    EXPECT_THROW(Sprite::fromSvg("<svg></svg>"), FatalError);
}

using Tidiness = Stage;

TEST_F(Tidiness, FindsEachKindOfFault) {
    put<Label>(canvas, "long", {{0, 0}, {30, 20}}, Shaped("much too long for this"));
    put<Label>(canvas, "foreign", {{0, 50}, {100, 80}}, "\u4e16");
    put<Label>(canvas, "under", {{0, 100}, {100, 130}}, "first");
    put<Label>(canvas, "over", {{10, 105}, {110, 135}}, "second");
    put<Label>(canvas, "edge", {{300, 430}, {400, 470}}, "0 m");
    button(canvas, "cut", {{750, 0}, {850, 40}});
    // The order matters: faults are expected in the order in which the elements were added. The
    // label at 430 to 470 straddles the top of the screen at 450, and the button at 750 to 850 its
    // right side at 800.
    EXPECT_THAT(untidy(), ElementsAre("canvas/long: the text overflows its box", "canvas/foreign: no font has U+4E16",
                                      "canvas/over: the text overlaps canvas/under",
                                      "canvas/edge: the screen's edge cuts the text",
                                      "canvas/cut: the screen's edge cuts the button"));
}

TEST_F(Tidiness, AllowsWhatAPlayerWouldNotMind) {
    // The two boxes are identical, but the words sit at opposite ends and never meet, so text is
    // compared by its own extent.
    put<Label>(canvas, "left", {{0, 0}, {300, 30}}, "boxes overlap").setAlignment(anchor::left);
    put<Label>(canvas, "right", {{0, 0}, {300, 30}}, "words do not").setAlignment(anchor::right);
    put<Label>(canvas, "behind", {{0, 100}, {100, 130}}, "first");
    // A soft shadow lies under the solid panel, as under a toast.
    Image& shadow = put<Image>(canvas, "shade", {{0, 90}, {200, 140}}, Sprite::shadow(21, 10), Color(0, 0, 0, 0.45f));
    // A child of the shadow and so drawn above it; together the two dim the first label enough for
    // the second to be read over it.
    Image& shade = shadow.node().add<Image>(Sprite(), Color(0, 0, 0, 0.6f));
    put<Label>(canvas, "before", {{0, 100}, {100, 130}}, "second");
    // A panel halfway down from the top, when a pause has stopped it under the shade.
    put<Label>(canvas, "dropping", {{0, 435}, {100, 465}}, "third");
    // Covers the part of the label below the top of the screen at 450, so the visible half of the
    // cut text lies under a shade.
    put<Image>(canvas, "pauseShade", {{0, 400}, {200, 450}}, Sprite(), Color(0, 0, 0, 0.6f));
    // Begins exactly where the screen ends, so nothing of it is cut; the label after it is
    // likewise wholly outside.
    button(canvas, "away", {{800, 0}, {900, 40}});
    put<Label>(canvas, "gone", {{300, 460}, {400, 490}}, "off the screen");
    // Sticks out of the list and the screen, which is accepted for scrolling content.
    button(put<ScrollView>(canvas, "list", {{700, 0}, {800, 100}}).content(), "item", {{50, -50}, {150, 0}});
    EXPECT_THAT(untidy(), IsEmpty());
    // With a faint shade the covered label shows through again, and that overlap becomes the one
    // fault.
    shade.setAlpha(0.1f);
    EXPECT_EQ(untidy().size(), 1u);
}

TEST_F(Tidiness, ANameThatWouldOverflowIsCutShortWhereTheLabelAsksForIt) {
    const std::string wide(32, 'W');
    Label& cut = put<Label>(canvas, "cut", {{0, 0}, {60, 20}}, wide).cutsShort();
    Label& whole = put<Label>(canvas, "whole", {{0, 50}, {200, 80}}, "Bita W").cutsShort();
    put<Label>(canvas, "plain", {{0, 100}, {60, 120}}, wide);
    EXPECT_THAT(untidy(), ElementsAre("canvas/plain: the text overflows its box"));
    // Asked for at the label's own size, so this is the block that would be drawn.
    const TextBlock& shown = cut.block({60, 20});
    ASSERT_EQ(shown.lines.size(), 1u);
    EXPECT_EQ(encodeUtf8(shown.lines[0].visual).substr(0, 4), "WWWW");
    EXPECT_EQ(shown.lines[0].visual.back(), U'\u2026');
    // Shortening affects what is shown; the stored text stays whole.
    EXPECT_EQ(cut.text(), wide);
    EXPECT_EQ(encodeUtf8(whole.block({200, 30}).lines[0].visual), "Bita W");

    // A name that reads from the right ends at the left.
    std::string rightToLeft;
    for (int i = 0; i < 32; ++i) rightToLeft += "\u0628";
    cut.setText(rightToLeft);
    // `visual` holds the letters in display order from left to right, so the end of a
    // right-to-left name is its front.
    EXPECT_EQ(cut.block({60, 20}).lines.at(0).visual.front(), U'\u2026');
    EXPECT_THAT(untidy(), ElementsAre("canvas/plain: the text overflows its box"));
}

TEST_F(Tidiness, ANameKeepsTheSizeThatItsLabelAsksForAndItsWidthStaysWithinBounds) {
    // Twenty letters and a space, in a row of the standings.
    const std::string name = "Abolfazl Ghasemzadeh";
    struct {
        float smallest;
        bool isCut;
    } cases[] = {{0.5f, false}, {0.85f, true}};
    // The number is a share of the size set: 0.5 allows shrinking from 11 to 5.5, enough to fit
    // the name in 80, while 0.85 stops at 9.35, where the name is still too wide and is cut.
    for (const auto& c : cases) {
        Label& label = put<Label>(canvas, "name", {{0, 0}, {80, 18}}, name).setSize(11).cutsShort(c.smallest);
        const TextBlock& shown = label.block({80, 18});
        ASSERT_EQ(shown.lines.size(), 1u);
        EXPECT_TRUE(shown.fits);
        EXPECT_GE(shown.size, c.smallest * 11);
        EXPECT_EQ(shown.lines[0].visual.back() == U'\u2026', c.isCut) << c.smallest;
        // Removed so that the next case does not share the canvas with a label in the same place.
        label.node().destroy();
    }

    Label& hugging = put<Label>(canvas, "hugging", {{0, 100}, {10, 118}}, "Sina").hug(Label::Hug::Width, 60);
    // A hugging label takes its new width during layout, so this must run before the extent is
    // read, and again after the text changes.
    layOut(canvas);
    const float whole = hugging.rect().extent().x;
    EXPECT_LT(whole, 60);
    hugging.setText(name);
    layOut(canvas);
    // The long name would need more, so the width stops exactly at the limit.
    EXPECT_EQ(hugging.rect().extent().x, 60);
}

}  // namespace
}  // namespace qv::test
