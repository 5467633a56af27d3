/*
 * Starts whole games through Playtest and checks what surrounds the driving: the choice of frame
 * rate, a damaged or unwritable save, scene loads and toasts. Tests about the start itself prepare
 * the device, the profile or the disk and then call start(); the others use the Running fixture,
 * whose game has already settled.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "foundation/audio/audio_manager.h"
#include "foundation/boot/percent_text.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/keys.h"
#include "foundation/toast/notification_m.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/full_disk.h"

namespace qv::test {
namespace {

using play::findTarget;
using play::Playtest;

TEST(Boot, AWeakDeviceRunsAtThirtyFrames) {
    // Two processors or 1024 megabytes are each enough for 30 frames a second; 3 processors with
    // 1025 megabytes get 60.
    const struct { int processors, megabytes, rate; } cases[] = {{2, 8000, 30}, {8, 1024, 30}, {3, 1025, 60}};
    for (const auto c : cases) {
        Playtest game;
        game.device().processors = c.processors;
        game.device().megabytes = c.megabytes;
        game.start();
        EXPECT_EQ(findTarget("boot/screen/fps")->get<Label>()->text(), fmt::format("FPS : {}", c.rate));
        game.settle();
        EXPECT_EQ(world().targetFrameRate, c.rate);
        EXPECT_LT(world().time(), 3s);
    }
}

// 12.5 goes down to 12 and 13.5 up to 14, the even neighbour each time. Rounding halves up would
// give 13 for the first.
TEST(Boot, PercentagesRoundHalvesToEven) {
    EXPECT_EQ(percentText(0.125f), "12%");
    EXPECT_EQ(percentText(0.135f), "14%");
}

TEST(Boot, ADamagedSaveIsReported) {
    const TempFolder profile;
    std::ofstream(profile.path() / "save.db") << "garbage";
    Playtest game({.game{.profile = profile.path()}});
    game.start();
    game.settle();
    EXPECT_EQ(prefs().get(keys::coins), 31500);
    game.press(play::pointToTap("damaged/ok"));
    EXPECT_FALSE(findTarget("damaged"));
}

TEST(Boot, AFullDiskIsReportedOnce) {
    Playtest game;
    // Held in an optional so that reset() can end the full disk while the game runs on. The game
    // must then write the coins by itself within one retry interval.
    std::optional<FullDisk> full(std::in_place);
    game.start();
    game.settle();
    game.press(play::pointToTap("failing/ok"));
    game.runFor(10s);
    EXPECT_FALSE(findTarget("failing"));

    full.reset();
    game.runFor(Prefs::retryInterval);
    EXPECT_EQ(SaveFile(game.profile() / "save.db").read().at(keys::coins.name), PrefValue(31500.f));
}

struct Running : testing::Test {
    Running() {
        game.start();
        game.settle();
    }
    Playtest game;
};

SceneBuild buildNothing(Node&) {
    co_return;
}

TEST_F(Running, ALoadDropsLaterRequestsAndSwallowsAllInput) {
    world().defineScene("Other", buildNothing);
    int events = 0;
    // Every event but a lost focus counts, so the zero after the load shows that none of the keys
    // and taps injected in each frame got through.
    input().happened.connect(
        [&](const InputEvent& event) { events += !std::holds_alternative<FocusLostEvent>(event); });
    const Seconds asked = world().time();
    Scene_Loading::LoadSceneStatic("Other");
    Scene_Loading::RestartSceneStatic();
    EXPECT_EQ(AudioManager::instance->Music_Source->clip(), AudioManager::instance->Music_Sounds.front()._clip);

    while (Scene_Loading::instance->isLoading()) {
        for (const bool down : {true, false}) {
            input().inject(KeyEvent{Key::Enter, down});
            input().inject(PointerEvent{down ? PointerEvent::Down : PointerEvent::Up, {600, 300}});
        }
        game.runFrame();
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(world().sceneName(), "Other");
    EXPECT_NEAR((world().time() - asked).count(), 2.5, 0.15);
    EXPECT_FALSE(AudioManager::instance->Music_Source->isPlaying());

    // A press and its release make 2 events: input passes again once the load is over.
    game.hold({Key::Enter}, 0s);
    EXPECT_EQ(events, 2);
}

TEST_F(Running, ALoadWithoutTheLoadingScreenIsAnError) {
    const CapturedLog log;
    Scene_Loading::instance->node().destroy();
    game.runFrame();
    Scene_Loading::RestartSceneStatic();
    EXPECT_THAT(log.errors, testing::ElementsAre("Scene_Loading instance not found! Add Scene_Loading to the scene."));
}

// The second toast comes 1 s after the first. It is still there 1.9 + 0.7 + 2.2 = 4.8 s later and
// gone at 4.9 s, so the first one's timer has not cut it short.
TEST_F(Running, ANewToastReplacesTheOldAndRunsItsWholeTime) {
    Notification_M& toasts = *world().find<Notification_M>();
    toasts.Set_Notification("one");
    const Ref<Node> first = toasts.Current_Notification;
    game.runFor(1s);
    toasts.Set_Notification("two");
    game.runFor(1.9s);
    EXPECT_FALSE(first);
    EXPECT_EQ(play::visibleParts("toast/title").at(0).text, "two");
    game.runFor(0.7s);
    EXPECT_EQ(rectOf(*toasts.Current_Notification).position(), Vec2(0, 50));
    game.runFor(2.2s);
    EXPECT_TRUE(toasts.Current_Notification);
    game.runFor(0.1s);
    EXPECT_FALSE(toasts.Current_Notification);
}

}  // namespace
}  // namespace qv::test
