// The older drive's clock text, and the time base of its panels' moves.
#include <gmock/gmock.h>

#include "engine/tween/tween.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

// The hour is dropped, not carried into the minutes: 3725.5 is 1 hour, 2 minutes and 5.5 seconds,
// and reads 02:05:50. The fractions used here are exact in a float, so cutting and rounding to
// hundredths give the same text.
TEST(LegacyDriveClock, ShowsMinutesWithinTheHourSecondsAndHundredths) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"}, {5.5f, "00:05:50"}, {179.25f, "02:59:25"}, {180, "03:00:00"}, {3725.5f, "02:05:50"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameplayManager::UpdateTimeText(seconds), text) << seconds;
}

struct LegacyPanels : testing::Test, Sandbox {
    GameAnimationManager& panels = addToScene<GameAnimationManager>();

    // Builds a dialog as it stands before its first opening: hidden, shade clear, panel at y -835.
    // The tests compare with that -835 to show that a panel has not moved.
    GameDialog dialog(std::string name) {
        Node& root = world().scene().addChild(std::move(name));
        root.add<Rect>();
        Node& panel = root.addChild("panel");
        GameDialog made{.Dialog = root, .Bg = root.add<Group>(), .Panel = panel.add<Rect>(), .UIElements = {}};
        made.Panel->setPosition({0, -835});
        made.Bg->setAlpha(0);
        root.hide();
        return made;
    }
};

TEST_F(LegacyPanels, ThePauseMenuMovesWhileTimeStandsAndTheFuelMenuWaitsForIt) {
    panels.MobilePause = dialog("pause");
    panels.FuelEnd = dialog("fuelEnd");
    // Both menus open while game time stands. After half a second the pause panel has arrived at
    // -340, but the fuel panel is still at -835 although its dialog is already shown. Once the
    // scale is 1 again, the same half second brings it to 0.
    world().timeScale = 0;
    panels.MobilePauseMenu_Enter();
    panels.FuelEndMenu_Enter();
    runFor(0.5s);
    EXPECT_TRUE(panels.MobilePause.Dialog->isShown());
    EXPECT_NEAR(panels.MobilePause.Panel->position().y, -340, 0.01f);
    EXPECT_FLOAT_EQ(panels.MobilePause.Bg->alpha(), 1);
    EXPECT_TRUE(panels.FuelEnd.Dialog->isShown());
    EXPECT_FLOAT_EQ(panels.FuelEnd.Panel->position().y, -835) << "it runs on game time";
    world().timeScale = 1;
    runFor(0.5s);
    EXPECT_NEAR(panels.FuelEnd.Panel->position().y, 0, 0.01f);
}

TEST_F(LegacyPanels, AClosedPauseMenuStaysDarkUntilItGoesAndAnOpeningBeforeThatKeepsIt) {
    panels.MobilePause = dialog("pause");
    panels.MobilePauseMenu_Enter();
    runFor(0.5s);
    panels.MobilePauseMenu_Exit();
    // The hiding falls between 0.2 and 0.4 seconds after the exit, and the shade must not lighten
    // before it.
    runFor(0.2s);
    EXPECT_FLOAT_EQ(panels.MobilePause.Bg->alpha(), 1);
    EXPECT_TRUE(panels.MobilePause.Dialog->isShown());
    runFor(0.2s);
    EXPECT_FALSE(panels.MobilePause.Dialog->isShown());

    panels.MobilePauseMenu_Enter();
    runFor(0.5s);
    panels.MobilePauseMenu_Exit();
    runFor(0.1s);
    // Reopened 0.1 seconds into the closing. The half second that follows runs past the moment
    // when the first exit would have hidden the dialog, so a hide left pending would show up here.
    panels.MobilePauseMenu_Enter();
    runFor(0.5s);
    EXPECT_TRUE(panels.MobilePause.Dialog->isShown()) << "the earlier closing does not hide it";
}

TEST_F(LegacyPanels, TheFuelMenuOpensOnlyWhileHiddenAndClosesOnlyWhileShown) {
    panels.FuelEnd = dialog("fuelEnd");
    panels.FuelEndMenu_Exit();
    runFor(0.5s);
    EXPECT_FLOAT_EQ(panels.FuelEnd.Panel->position().y, -835);
    panels.FuelEndMenu_Enter();
    runFor(0.5s);
    // Moved by hand to a place where no animation ends. A second opening that did run would bring
    // the panel from 50 back to 0.
    panels.FuelEnd.Panel->setPosition({0, 50});
    panels.FuelEndMenu_Enter();
    runFor(0.5s);
    EXPECT_FLOAT_EQ(panels.FuelEnd.Panel->position().y, 50) << "a second opening starts nothing";
    panels.FuelEndMenu_Exit();
    runFor(0.5s);
    EXPECT_FALSE(panels.FuelEnd.Dialog->isShown());
    EXPECT_NEAR(panels.FuelEnd.Panel->position().y, -430, 0.01f);
}

}  // namespace
}  // namespace qv::test
