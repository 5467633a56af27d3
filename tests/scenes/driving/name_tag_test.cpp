/*
 * Stands cars on a road before a camera and compares, in pixels, where their name tags land on the
 * laid-out screen. carAt gives a car its tag, and seen turns that tag to the camera and returns
 * its box. A tag that must make way may move or vanish, so a farther tag without a box passes too.
 * The last test looks inside a tag, at how a long name is cut.
 */
#include "scenes/driving/name_tag.h"

#include <gmock/gmock.h>

#include "driving/race/player_name_input_ui.h"
#include "engine/render/camera.h"
#include "engine/ui/follower.h"
#include "engine/ui/screen.h"
#include "scenes/kit/kit.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

/// Cars on a flat road before a camera at eye height, on a screen of 1280 x 720.
struct NameTags : testing::Test, Sandbox {
    NameTags() {
        world().screenSize = {1280, 720};
        camera.setPosition({0, 1.2f, 0});
        camera.add<Camera>();
    }

    PlayerName_InputUi& carAt(std::string name, Vec3 place) {
        Node& car = world().scene().addChild(name);
        car.setPosition(place);
        auto& tag = *car.spawn(nameTag()).get<PlayerName_InputUi>();
        tag.PlayerName_Txt->setText(name);
        tag.PlayerPosition_Txt->setText("3");
        return tag;
    }
    /// In pixels, as the player sees it now; none when hidden.
    std::optional<Box> seen(PlayerName_InputUi& tag) {
        tag.showTo(camera);
        // The first pass gives each tag its size; the second places them by one another.
        Screen();
        const Screen screen;
        const Placed* placed = screen.find(tag.PlayerNameUI->node());
        return placed ? std::optional(placed->box()) : std::nullopt;
    }

    // Initialised after the Sandbox base, whose engine must already run for world() to work, and
    // before the constructor's body, which places it.
    Node& camera = world().scene().addChild("camera");
};

TEST_F(NameTags, TheNearerCarKeepsItsPlaceAndTheOtherTagMakesWay) {
    struct {
        Vec3 near, far;
    } cases[] = {
        {{-0.8f, 0, 9}, {0.8f, 0, 10}},  // side by side
        {{0, 0, 9}, {0.3f, 0, 14}},      // one behind the other
        {{1, 0, 12}, {-1, 0, 12.5f}},    // almost as near
    };
    for (const auto& c : cases) {
        // The farther car is added first, so the order of adding cannot be what favours the nearer
        // tag.
        PlayerName_InputUi& far = carAt("Kaveh420525", c.far);
        PlayerName_InputUi& near = carAt("Arash165808", c.near);
        // With the other car hidden, the box is the place that the nearer tag takes when nothing
        // competes for it.
        far.node().hide();
        const std::optional<Box> alone = seen(near);
        far.node().show();
        const std::optional<Box> nearBox = seen(near), farBox = seen(far);
        ASSERT_TRUE(alone && nearBox);
        EXPECT_EQ(nearBox->min, alone->min);
        EXPECT_EQ(nearBox->max, alone->max);
        // Taking a pixel off the shared area lets tags that touch or overlap by a hair pass.
        EXPECT_TRUE(!farBox || farBox->overlap(*nearBox).grown(-1).isEmpty()) << c.far.z;
        // Destroying the parents removes the cars along with their tags, so the next pair, which
        // reuses both names, stands alone.
        far.node().parent()->destroy();
        near.node().parent()->destroy();
    }
}

TEST_F(NameTags, ATagDoesNotRiseOntoASign) {
    PlayerName_InputUi& far = carAt("Kaveh420525", {0.8f, 0, 10});
    PlayerName_InputUi& near = carAt("Arash165808", {-0.8f, 0, 9});
    // Just over the nearer tag, where the other would rise to.
    Node& gate = world().scene().addChild("gate");
    gate.setPosition({-0.8f, 2.7f, 9});
    Node& sign = kit::sized(kit::area(kit::canvas(gate, "sign", 0), "plate"), {84, 22});
    sign.add<Follower>(gate);
    // The plate stands on the gate's point and reaches up from there, into the room over the
    // nearer tag.
    rectOf(sign).setPivot(anchor::bottom);
    const std::optional<Box> nearBox = seen(near), farBox = seen(far);
    const Placed* signBox = Screen().find(sign);
    ASSERT_TRUE(nearBox && signBox);
    EXPECT_TRUE(!farBox || farBox->overlap(signBox->box()).grown(-1).isEmpty());
    EXPECT_TRUE(!farBox || farBox->overlap(*nearBox).grown(-1).isEmpty());
}

TEST_F(NameTags, TagsOfCarsApartStayOverTheirCars) {
    PlayerName_InputUi& left = carAt("Sina328867", {-3, 0, 10});
    PlayerName_InputUi& right = carAt("Arad674696", {3, 0, 10});
    const std::optional<Box> leftBox = seen(left), rightBox = seen(right);
    ASSERT_TRUE(leftBox && rightBox);
    // At equal depth and mirrored sides, equal heights show that neither tag was raised to clear
    // the other.
    EXPECT_FLOAT_EQ(leftBox->min.y, rightBox->min.y);
}

TEST_F(NameTags, ALongNameIsCutShortAndItsTagStaysNarrow) {
    PlayerName_InputUi& usual = carAt("Kaveh420525", {-2.5f, 0, 8});
    PlayerName_InputUi& longName = carAt(std::string(20, 'W'), {2.5f, 0, 8});
    const std::optional<Box> usualBox = seen(usual), longBox = seen(longName);
    ASSERT_TRUE(usualBox && longBox);
    EXPECT_LT(usualBox->size().x, longBox->size().x);
    // A usual tag of 100 pixels, for example, allows the long one anything under 150.
    EXPECT_LT(longBox->size().x, 1.5f * usualBox->size().x);
    const Label& name = *longName.PlayerName_Txt;
    const TextBlock& drawn = name.block(name.rect().extent());
    EXPECT_TRUE(drawn.fits);
    EXPECT_EQ(drawn.lines.at(0).visual.back(), U'\u2026');
    // For a style size of 20 the name may shrink to 16; beyond that it has to be cut.
    EXPECT_GE(drawn.size, 0.8f * name.style().size);
}

}  // namespace
}  // namespace qv::test
