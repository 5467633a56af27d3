/*
 * Sends taps, drags and raw pointer events to buttons, pictures and a slider, and compares what
 * they signal. Hits depend on what lies on top, on its transform and on whether it takes input;
 * presses depend on which pointers are down and on changes made by handlers while events of the
 * same frame are still waiting. `clicks` gathers the signals as text, so it also shows their
 * order.
 */
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "stage.h"

namespace qv::test {
namespace {

using Pointers = Stage;
constexpr auto Down = PointerEvent::Down, Up = PointerEvent::Up;

TEST_F(Pointers, ATapReachesOnlyWhatIsOnTop) {
    Button& a = button(canvas, "a", {{0, 0}, {100, 100}});
    Image& cover = put<Image>(canvas, "cover", {{0, 0}, {80, 100}});
    Group& group = cover.node().add<Group>();
    const auto reaches = [&] { return tapAt({50, 50}), takeClicks() == "a"; };

    EXPECT_TRUE(reaches()) << "a plain picture lets taps through";
    cover.blocksInput = true;
    EXPECT_FALSE(reaches());
    EXPECT_THAT(ui().allAt({50, 50}), testing::ElementsAre(&cover.node(), &a.node()));
    // The cover leaves a strip from 80 to 100 free, and the point to tap is sought there and not
    // at the button's middle.
    EXPECT_GT(tapPoint(a.node()).value().x, 80);
    group.takesInput = false;
    EXPECT_TRUE(reaches());
    group.takesInput = true;
    group.setAlpha(0);
    EXPECT_TRUE(reaches());
    a.setUsable(false);
    EXPECT_FALSE(reaches() || tapPoint(a.node()));
}

TEST_F(Pointers, HitsFollowCanvasOrderScaleAndAngle) {
    world.screenSize = {2400, 900};
    button(world.scene().addChild("behind").add<Canvas>(-1).node(), "b", {{0, 0}, {1200, 450}});
    Button& a = button(canvas, "a", wholeScreen);
    a.rect().place(anchor::topRight, {-100, -100}, {100, 10}).setAngle(45);
    // The canvas scale is 2, so the button's centre is at {2200, 700} and it reaches 100 pixels
    // each way along the rising diagonal. The first tap lies 85 along it and hits; the second lies
    // as far off across it and falls through to "b".
    for (const Vec2 pixel : {Vec2(2260, 760), Vec2(2260, 640)}) tapAt(pixel);
    a.rect().setScale(0);
    tapAt({2200, 700});
    EXPECT_EQ(clicks, "abb");
}

TEST_F(Pointers, EveryPressIsReleasedButOnlyOneLetGoInsideClicks) {
    Button& a = button(canvas, "a", {{0, 0}, {100, 100}});
    a.pressed.connect([&] { clicks += "("; });
    a.released.connect([&] { clicks += ")"; });

    drag({50, 50}, {200, 0});
    EXPECT_EQ(takeClicks(), "()");
    // Two fingers on one button make one press. Lifting the first changes nothing; the release and
    // the click come with the last.
    send({PointerEvent{Down, {50, 50}, 1}, PointerEvent{Down, {60, 50}, 2}, PointerEvent{Up, {50, 50}, 1}});
    EXPECT_EQ(takeClicks(), "(");
    send({PointerEvent{Up, {60, 50}, 2}});
    EXPECT_EQ(takeClicks(), ")a");

    send({PointerEvent{Down, {50, 50}}});
    // Hiding releases the button at once without a click, and showing it again doesn't revive the
    // press, so the later Up has no effect.
    a.node().hide();
    runFrames();
    a.node().show();
    send({PointerEvent{Up, {50, 50}}});
    EXPECT_EQ(takeClicks(), "()");
}

TEST_F(Pointers, ALockSetByAClickSwallowsTheRestOfThatFrame) {
    Button& pedal = button(canvas, "pedal", {{200, 0}, {300, 100}});
    button(canvas, "pay", {{0, 0}, {100, 100}}).bindKey(Key::P).clicked.connect([&] { in.block(canvas); });
    send({PointerEvent{Down, {250, 50}, 1}});
    ASSERT_TRUE(pedal.isHeld());

    const PointerEvent down{Down, {50, 50}}, up{Up, {50, 50}};
    // The first click blocks the canvas, so the second tap and the bound key, though already
    // queued, must not pay again. The block also lets go of the pedal held by the other pointer.
    send({down, up, down, up, KeyEvent{Key::P}, KeyEvent{Key::P, false}});
    EXPECT_FALSE(pedal.isHeld() || tapPoint(pedal.node()));
    in.unblock(canvas);
    send({PointerEvent{Up, {250, 50}, 1}});
    EXPECT_EQ(clicks, "pay");
}

TEST_F(Pointers, AButtonMayBeDestroyedWhileItIsHeld) {
    Button& a = button(canvas, "a", wholeScreen);
    a.pressed.connect([&] { a.node().destroy(); });
    // The drag ends at {100, 50}, still within the button's box, so a button that had outlived its
    // handler would click here.
    drag({50, 50}, {50, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(Pointers, ASliderStaysInItsRangeAndReportsOnlyChanges) {
    Slider& slider = put<Slider>(canvas, "slider", {{100, 0}, {200, 40}}, SliderRange{0, 5, true});
    std::vector<float> values;
    slider.changed.connect([&] { values.push_back(slider.value()); });
    // 62 of 100 units along a range of 5 is 3.1, which rounds to 3. The drag then goes past the
    // end through 4 to 5, and setting 9 is held at 5 and so reports nothing.
    tapAt({162, 20});
    drag({162, 20}, {100, 300});
    slider.setValue(9);
    press(Key::Left);
    EXPECT_THAT(values, testing::ElementsAre(3, 4, 5, 4));
}

}  // namespace
}  // namespace qv::test
