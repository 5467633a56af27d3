/*
 * Checks where widgets end up, in whole screen pixels, after a layout pass over the canvas. The
 * canvas is 800 x 450 units at its reference size and grows or shrinks with the window, so
 * expected pixels are units times that scale. Stacks and grids are checked for the places they
 * give their items, followers for where a point in the world puts them and for when they hide or
 * give way. Followers need the camera and car that `tagOverACar` sets up, and tests then move the
 * car to move the tag.
 */
#include "engine/ui/layout.h"

#include "engine/render/camera.h"
#include "engine/ui/follower.h"
#include "engine/ui/label.h"
#include "stage.h"

namespace qv::test {
namespace {

struct Layouts : Stage {
    // The position given here doesn't matter, as the layout sets it; a size of zero leaves that
    // extent to the layout.
    static Rect& item(Widget& layout, Vec2 size) {
        return rectOf(layout.node().addChild("item")).place(anchor::center, Vec2(0), size);
    }
    /// Left, bottom, right and top.
    Vec4 edges(const Rect& rect) {
        // Changes made since the last pass would not show in the box without this.
        layOut(canvas);
        return glm::round(Vec4(rect.screenBox().min, rect.screenBox().max));
    }
    /// A name tag two metres over a car ten metres before the camera, on a screen of 1600 x 900.
    Follower& tagOverACar() {
        world.screenSize = {1600, 900};
        world.scene().addChild("camera").add<Camera>();
        Node& car = world.scene().addChild("car");
        Follower& tag = put<Follower>(canvas, "tag", {{0, 0}, {20, 10}}, car, Vec3(0, 2, 0));
        // The tag's offset of two metres cancels the -2, so its point is straight ahead of the
        // camera and falls on the middle of the screen, {800, 450}. At two pixels to a unit its 20
        // x 10 becomes 40 x 20.
        car.setPosition({0, -2, 10});
        return tag;
    }
};

TEST_F(Layouts, TheReferenceSizeFitsAnyWindow) {
    Rect& bar = rectOf(canvas.addChild("bar")).dock(Side::Top, 50, 10);
    // The smaller ratio sets the scale: 2400 / 800 is 3 and 900 / 450 is 2, so the margin of 10
    // becomes 20 pixels and the height of 50 becomes 100. In the narrow window below the scale is
    // 400 / 800, or 0.5.
    world.screenSize = {2400, 900};
    EXPECT_EQ(edges(bar), Vec4(20, 780, 2380, 880));
    world.screenSize = {400, 1000};
    EXPECT_EQ(edges(bar), Vec4(5, 970, 395, 995));
    // 25 units are 12.5 pixels, so the bar's top lands at 512.5, that far above the middle of the
    // window, and its bottom at 487.5; both are rounded up.
    bar.setLocalPosition({0, 25});
    EXPECT_EQ(edges(bar), Vec4(5, 488, 395, 513));
}

// The first item ends at 300 - 5 = 295 and starts at 245. The hidden one takes neither room nor
// spacing, so the filler runs from the padding at 5 to 245 - 10 = 235, and its zero height
// stretches to the padded 50.
TEST_F(Layouts, ARowStartsAtTheRightAndSharesWhatIsLeft) {
    Stack& row = put<Stack>(canvas, "row", {{0, 0}, {300, 60}}, Side::Right, LayoutStyle{.spacing = 10, .padding = 5});
    Rect& first = item(row, {50, 20});
    item(row, {70, 20}).node().hide();
    Rect& filler = item(row, Vec2(0));
    filler.grow = 1;
    EXPECT_EQ(edges(first), Vec4(245, 20, 295, 40));
    EXPECT_EQ(edges(filler), Vec4(5, 5, 235, 55));
}

TEST_F(Layouts, AColumnHugsWrappedTextInOnePass) {
    Stack& column =
        put<Stack>(canvas, "column", {{0, 0}, {80, 10}}, Side::Top, LayoutStyle{.spacing = 10, .hugs = true});
    column.node().addChild("text").add<Label>("second second second", TextStyle{20}).hug(Label::Hug::Height);
    item(column, {0, 30});
    layOut(canvas);
    // Three lines of 30, the spacing and the item make 130. The label's height depends on the
    // width it wraps at, so the column has to learn it within the same pass.
    EXPECT_FLOAT_EQ(column.rect().extent().y, 3 * 30 + 10 + 30);
}

// Two cells and a gap, 50 + 10 + 50, fill the width of 110. The second cell is therefore the left
// one of the top row, and the third starts the next row at the right, its top at 200 - 40 - 10 =
// 150.
TEST_F(Layouts, AGridFillsRowsFromTheRight) {
    Grid& grid = put<Grid>(canvas, "grid", {{0, 0}, {110, 200}}, Vec2(50, 40), LayoutStyle{.spacing = 10});
    Rect* cells[] = {&item(grid, Vec2(0)), &item(grid, Vec2(0)), &item(grid, Vec2(0))};
    EXPECT_EQ(edges(*cells[1]), Vec4(0, 160, 50, 200));
    EXPECT_EQ(edges(*cells[2]), Vec4(60, 110, 110, 150));
}

TEST_F(Layouts, AFollowerShowsOnlyInFrontOfTheCamera) {
    Follower& tag = tagOverACar();
    EXPECT_EQ(edges(tag.rect()), Vec4(780, 440, 820, 460));
    world.scene().find("car")->setPosition({0, -2, -10});
    EXPECT_EQ(Screen().find(tag.node()), nullptr);
}

TEST_F(Layouts, AFollowerHidesWhereAPanelIsKeptClear) {
    Follower& tag = tagOverACar();
    // The tag covers 390..410 by 220..230 of the canvas.
    struct {
        Box list;
        bool listShown, tagShows;
    } cases[] = {{{{0, 0}, {40, 40}}, true, true},
                 {{{380, 200}, {420, 240}}, true, false},
                 {{{380, 200}, {420, 240}}, false, true},
                 {{{405, 225}, {445, 265}}, true, false},
                 {{{411, 200}, {451, 240}}, true, true}};
    for (const auto& c : cases) {
        Node& list = put<KeptClearOfFollowers>(canvas, "list", c.list).node();
        list.setShown(c.listShown);
        layOut(canvas);
        layOut(canvas);
        EXPECT_EQ(Screen().find(tag.node()) != nullptr, c.tagShows) << c.list.min.x << " " << c.listShown;
        // A panel left over would go on hiding the tag in the cases after it.
        list.destroy();
    }
}

TEST_F(Layouts, AFollowerStaysWhollyOnTheScreen) {
    // The tag is 40 x 20 pixels; ten metres ahead, a metre spans 78 pixels, and the screen's edges lie 800 pixels to
    // either side of its middle and 450 above and below.
    struct {
        Vec3 car;
        // At 10.1 metres the point is 788 pixels from the middle, still on the screen, but half
        // the tag's width takes it to 808, so the tag is pushed in by 8. At 11 metres the point
        // itself is outside, at 858, and the tag shows only if `staysOnScreen` is set. Behind the
        // camera even that doesn't show it.
        bool staysOnScreen, shows;
    } cases[] = {{{10.1f, -2, 10}, false, true}, {{-10.1f, -2, 10}, false, true}, {{0, 3.7f, 10}, false, true},
                 {{11, -2, 10}, false, false},   {{11, -2, 10}, true, true},      {{0, 9, 10}, true, true},
                 {{0, -2, -10}, true, false}};
    Follower& tag = tagOverACar();
    for (const auto& c : cases) {
        tag.staysOnScreen = c.staysOnScreen;
        world.scene().find("car")->setPosition(c.car);
        const Vec4 box = edges(tag.rect());
        ASSERT_EQ(Screen().find(tag.node()) != nullptr, c.shows) << c.car.x << " " << c.car.y;
        if (c.shows) {
            EXPECT_EQ(Vec2(box.z - box.x, box.w - box.y), Vec2(40, 20));
            EXPECT_TRUE(box.x == 0 || box.z == 1600 || box.w == 900) << c.car.x << " " << c.car.y;
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.z <= 1600 && box.w <= 900) << c.car.x << " " << c.car.y;
        }
    }
}

TEST_F(Layouts, AFollowerThatShowsTheWayStepsBelowAPanelKeptClearInsteadOfHiding) {
    Follower& sign = tagOverACar();
    sign.staysOnScreen = true;
    // High above the screen, so that the sign waits at its top edge, where a list of racers is kept clear.
    world.scene().find("car")->setPosition({0, 9, 10});
    put<KeptClearOfFollowers>(canvas, "list", {{300, 400}, {500, 450}});
    // The sign waits at 440..450 units. The first panel sends it down to 390..400, right onto this
    // one, which sends it on to 370..380, or 740..760 pixels. Stepping aside once would not be
    // enough.
    put<KeptClearOfFollowers>(canvas, "more", {{390, 380}, {410, 400}});
    layOut(canvas);
    const Vec4 box = edges(sign.rect());
    ASSERT_NE(Screen().find(sign.node()), nullptr);
    EXPECT_EQ(box, Vec4(780, 740, 820, 760)) << "below both panels, its size kept";
}

}  // namespace
}  // namespace qv::test
