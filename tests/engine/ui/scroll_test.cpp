/*
 * Scrolls lists and pages by drag, wheel and keys, and lets time run so that coasting, springing
 * back and page turns can finish before offsets are read. `offset` is a distance in canvas units,
 * while `value` runs from 0 at the start to 1 at the end. Button clicks show which item lies under
 * a point and whether a drag was wrongly taken for a tap.
 */
#include "engine/ui/layout.h"
#include "engine/ui/page_slider.h"
#include "stage.h"

namespace qv::test {
namespace {

struct Scrolling : Stage {
    /// 200 x 200, with buttons "0" to "9" of 100 each.
    ScrollView& list(Node& parent, Side start) {
        ScrollView& view = put<ScrollView>(parent, "list", {{0, 0}, {200, 200}}, start);
        // The stack hugs its ten buttons, so the content is 1000 long and the offset can go up to
        // 1000 - 200 = 800.
        view.content().add<Stack>(start, LayoutStyle{.spacing = 0, .hugs = true});
        for (int i = 0; i < 10; ++i) button(view.content(), std::to_string(i), {{0, 0}, {100, 100}});
        return view;
    }
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndDoesNotClick) {
    ScrollView& view = list(canvas, Side::Right);
    tapAt({150, 100});
    EXPECT_FALSE(tapPoint(*view.content().find("3")));
    // Starts on "1" and moves the row 200 to the right. "3" then lies at 0..100 and takes the next
    // tap, while "1" lies at 200..300, outside the view, and must not take the one after.
    drag({50, 100}, {200, 0});
    runFor(1s);
    EXPECT_NEAR(view.offset(), 200, 1);
    tapAt({50, 100});
    tapAt({250, 100});
    EXPECT_EQ(clicks, "03") << "and what is clipped away takes no tap";
}

TEST_F(Scrolling, CoastsAndSpringsBackEvenWhilePaused) {
    world.timeScale = 0;
    ScrollView& view = list(canvas, Side::Top);
    drag({100, 50}, {0, 100}, 0s);
    runFor(3s);
    // The drag itself accounts for 100; the rest is coasting, which has to run although the
    // world's time stands still.
    EXPECT_GT(view.offset(), 200);

    view.setValue(0);
    drag({100, 150}, {0, -100});
    // Pulled 100 past the start, the list follows by less than half before it springs back.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-50)));
    runFor(1s);
    EXPECT_EQ(view.offset(), 0);

    send({PointerEvent{PointerEvent::Move, {100, 100}}, WheelEvent{-50}});
    runFor(1s);
    EXPECT_EQ(view.value(), 1);
    for (const char* name : {"7", "8", "9"}) view.content().find(name)->destroy();
    ui().buildOverlay();
    runFor(1s);
    // Seven buttons are 700 long, less the view's 200. The old offset of 800 would leave the view
    // empty.
    EXPECT_EQ(view.offset(), 500) << "follows content that became shorter";
}

TEST_F(Scrolling, ASwipeTurnsOnePageAndLeavesTheListOnItAlone) {
    PageSlider& pages = put<PageSlider>(canvas, "pages", {{0, 0}, {200, 200}});
    ScrollView& inner = list(pages.addPage("first"), Side::Top);
    button(pages.addPage("second"), "b", {{0, 0}, {200, 200}});
    std::vector<int> reported;
    pages.pageChanged.connect([&](int page) { reported.push_back(page); });

    // The first swipe is mostly vertical and goes to the list. Among the rest there is a single
    // turn to report, as there are only two pages and a swipe at the last one leads nowhere. The 5
    // units of height in the third must not move the list.
    for (const Vec2 swipe : {Vec2(5, 90), Vec2(20, 0), Vec2(90, 5), Vec2(90, 0)}) {
        drag({100, 100}, swipe);
        runFor(1s);
    }
    EXPECT_NEAR(inner.offset(), 90, 1);
    EXPECT_THAT(reported, testing::ElementsAre(1));

    pages.rect().pin(anchor::bottomLeft, Vec2(0), {600, 200});
    tapAt({10, 100});
    EXPECT_EQ(clicks, "b") << "stays on its page when resized";
}

TEST_F(Scrolling, AViewWithoutControlsIsScrolledByTheArrows) {
    ScrollView& view = put<ScrollView>(canvas, "story", {{0, 0}, {200, 200}});
    // The content is 60 higher than the view, little enough for one press of Down to reach the
    // end.
    rectOf(view.content()).setSize({0, 260});
    for (const Key key : {Key::Tab, Key::Down}) press(key);
    runFor(1s);
    EXPECT_EQ(view.value(), 1);
}

TEST_F(Scrolling, FocusScrollsAlongButSkipsOtherPagesAndCoveredLists) {
    PageSlider& pages = put<PageSlider>(canvas, "pages", {{0, 0}, {200, 200}});
    ScrollView& view = list(pages.addPage("first"), Side::Top);
    button(pages.addPage("second"), "b", {{0, 0}, {200, 200}});
    // The first press takes "0" and the other nine lead to "9", with the list scrolling along. Tab
    // from there passes over "b", which is on the other page, and returns to "0".
    for (int i = 0; i < 10; ++i) press(Key::Down);
    runFor(1s);
    EXPECT_EQ(view.value(), 1);
    for (const Key key : {Key::Enter, Key::Tab, Key::Enter}) press(key);
    runFor(1s);
    button(canvas, "cover", wholeScreen);
    for (const Key key : {Key::Tab, Key::Tab, Key::Enter}) press(key);
    EXPECT_EQ(clicks, "90cover");
}

}  // namespace
}  // namespace qv::test
