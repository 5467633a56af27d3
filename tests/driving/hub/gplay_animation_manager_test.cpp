/*
 * Drives the panel animations and the race countdown of the hub's manager and looks at where
 * things stand after set times. One table of member pointers puts five panels through the same
 * course: open while the world is paused, close, reopen at once, close for good. The countdown
 * test runs the start animation as a routine and follows which number is shown until the callback
 * fires.
 */
#include "driving/hub/gplay_animation_manager.h"

#include <gtest/gtest.h>

#include "foundation/audio/audio_manager.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

using Manager = GPlayAnimation_Manager;

Rect& newRect() {
    return rectOf(world().scene().addChild("element"));
}

TEST(PanelAnimations, PanelsTravelOnTheirOwnClockAndSurviveAQuickReopening) {
    const struct {
        void (Manager::*open)(), (Manager::*close)();
        Ref<Node> Manager::*root;
        Ref<Rect> Manager::*panel;
        Vec2 shown;
        bool movesWhilePaused;
    } cases[] = {
        {&Manager::MobilePauseMenu_Open,
         &Manager::MobilePauseMenu_Close,
         &Manager::MobilePause_Menu,
         &Manager::MobilePause_Panel,
         {245, 7},
         true},
        {&Manager::CarFuelMenu_Open,
         &Manager::CarFuelMenu_Close,
         &Manager::CarFuel_Menu,
         &Manager::CarFuel_Panel,
         {0, 0},
         true},
        {&Manager::GplayGeneralUI_Active,
         &Manager::GplayGeneralUI_DeActive,
         &Manager::GeneralUI,
         &Manager::Gas,
         {-100, 90},
         true},
        {&Manager::PneumaticMenu_Open,
         &Manager::PneumaticMenu_Close,
         &Manager::PneumaticUI,
         &Manager::Pneumatic_Panel,
         {0, -61},
         false},
        {&Manager::ParkingFinishMenu_Open,
         &Manager::ParkingFinishMenu_Close,
         &Manager::ParkingFinish_Menu,
         &Manager::ParkingFinish_RaceState,
         {-478, 180},
         false},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case, so neither time scale nor running animations carry over.
        Sandbox sandbox;
        auto& manager = addToScene<Manager>();
        Rect& panel = newRect();
        // No case has this as its shown place, so a panel that never moved cannot pass for one
        // that arrived.
        panel.setPosition({0, 7});
        manager.*c.panel = panel;
        // The panel's own node serves as the menu's root, so the isShown() checks below tell
        // whether the menu is open.
        manager.*c.root = panel.node();

        world().timeScale = 0;
        (manager.*c.open)();
        runFor(1s);
        // With time stopped, only a panel that runs on unscaled time arrives; the others must not
        // have reached their place.
        EXPECT_EQ(panel.position() == c.shown, c.movesWhilePaused);
        world().timeScale = 1;
        (manager.*c.close)();
        // Breaks off the closing after 0.1 s. If the old closing went on beside the new opening,
        // it could still hide the panel or drag it away within the next second.
        runFor(0.1s);
        (manager.*c.open)();
        runFor(1s);
        EXPECT_TRUE(panel.node().isShown());
        EXPECT_EQ(panel.position(), c.shown);
        (manager.*c.close)();
        runFor(0.35s);
        EXPECT_FALSE(panel.node().isShown());
    }
}

TEST(PanelAnimations, TheCountdownShowsThreeTwoOneAndThenStartsTheRace) {
    Sandbox sandbox;
    auto& manager = addToScene<Manager>();
    // The speaker is set up through the callback given to addToScene, before the countdown starts.
    addToScene<AudioManager>([](AudioManager& audio) { audio.Sfx_Source = audio.node().add<Speaker>(); });
    manager.RacingStart_Menu = newRect().node();
    for (Ref<Rect>& number : manager.RaceNumbers_Img) number = newRect();
    int starts = 0;
    manager.run(manager.RaceStartAnimation([&] { ++starts; }));

    // The waits add up to 0.65, 1.45 and 2.35 s, each 0.05 s after a beat that sound_bank_test.cpp
    // expects in RaceStartMix. The numbers appear from index 2 down to 0.
    for (const auto& [after, showing] : {std::pair{0.65s, 2}, {0.8s, 1}, {0.9s, 0}}) {
        runFor(after);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(manager.RaceNumbers_Img[i]->node().isShown(), i == showing);
    }
    // Not yet at 2.35 s, but by 2.45 s, and then exactly once.
    EXPECT_EQ(starts, 0);
    runFor(0.1s);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(manager.RacingStart_Menu->isShown());
}

}  // namespace
}  // namespace qv::test
