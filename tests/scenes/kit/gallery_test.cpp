/*
 * Loads the widget gallery as a scene of its own for each test and works it by taps and keys. The
 * tests cover layout at several screen sizes, the answers of single controls, and whether the
 * keyboard reaches what a tap can.
 */
#include "scenes/kit/gallery.h"

#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"
#include "support/player_input.h"

namespace qv::test {
namespace {

struct Gallery : testing::Test {
    Gallery() {
        world.defineScene("gallery", buildWidgetGallery);
        world.loadNow("gallery");
    }
    // Runs before the members go, so the scene is taken down while the input and interface still
    // exist.
    ~Gallery() { world.shutDown(); }
    Node& node(std::string_view name) { return *world.scene().find(name); }

    World world;
    Input in;
    Ui interface;
};

TEST_F(Gallery, IsTidyAndTakesFewBatchesAtEverySize) {
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1920, 1080), IVec2(2400, 1080), IVec2(800, 600)}) {
        world.screenSize = size;
        EXPECT_THAT(untidy(), testing::IsEmpty());
        EXPECT_LE(ui().buildOverlay().batches.size(), 8u);

        ASSERT_TRUE(tap(node("open")));
        EXPECT_THAT(untidy(), testing::IsEmpty());
        EXPECT_FALSE(tapPoint(node("garage")));
        // Leaves what the tap opened, so that "open" can be tapped again at the next size.
        press(Key::Escape);
    }
}

TEST_F(Gallery, TabsSwitchesAndThePickerAnswerTaps) {
    tap(node("levels"));
    runFor(1s);
    EXPECT_TRUE(tapPoint(node("level1")));
    EXPECT_FALSE(tapPoint(node("car1")));

    tap(node("switch"));
    EXPECT_FALSE(node("switch").get<kit::Toggle>()->isOn());

    ColorPicker& picker = *node("picker").get<ColorPicker>();
    picker.setColor(rgb(0xff0000));
    // Red has hue 0 and cyan 180 degrees, so the tap has to land halfway along the hues.
    tap(node("hue"));
    EXPECT_LT(glm::distance(picker.color(), rgb(0x00ffff)), 0.01f);
}

TEST_F(Gallery, TabReachesEveryControlThatATapCan) {
    std::set<Node*> visited;
    for (int i = 0; i < 60; ++i) {
        press(Key::Tab);
        visited.insert(&ui().focus().control()->node());
    }
    for (const VisibleElement& element : visibleElements())
        EXPECT_TRUE(!element.tappable || element.node->get<ScrollView>() || visited.contains(element.node))
            << element.node->path();
    // Checked by name, since the loop covers just what is visible after the last press.
    EXPECT_TRUE(visited.contains(&node("car7")));
}

}  // namespace
}  // namespace qv::test
