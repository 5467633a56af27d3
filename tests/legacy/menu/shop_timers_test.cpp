/*
 * Runs the shop timers in a sandboxed world whose clock the tests move themselves. A test enters
 * the garage with one timer and one label, starts the timer, lets time pass by running frames or
 * jumping the clock, then compares the label with the saved values. Saved values outlive
 * restart(), which is how the tests act out a closed game. The scene does not carry over, so the
 * garage is entered again after a restart.
 */
#include "legacy/menu/shop_timers.h"

#include <gmock/gmock.h>

#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/shop_manager.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

struct ShopTimers : testing::Test, Sandbox {
    // Begins one millisecond past a whole second, so the fraction of a second is the same in each
    // run and the labels can be compared to the second.
    ShopTimers() { clock.jump(std::chrono::ceil<std::chrono::seconds>(now()) - now() + 1ms); }

    /// The garage starts with one timer of that length.
    Shop_Timers& enterGarage(const std::string& id, double hours) {
        // The label has to exist before the timer is added, since the callback stores it in the
        // timer's entry. The frames run afterwards let the timer write its first text.
        label = world().scene().addChild("label").add<Label>();
        auto& timers = addToScene<Shop_Timers>([&](Shop_Timers& made) {
            made.timerButtons.push_back({.timerId = id, .timerText = {label, {}}, .requiredHours = hours});
        });
        runFrames();
        return timers;
    }

    Ref<Label> label;
};

TEST_F(ShopTimers, TheLabelsShowWhatIsLeftWithoutWholeDays) {
    // Whole days are dropped: 30 hours less a second is 29:59:59, shown as 05:59:59. The last
    // timer lasts 0.01 hours, or 36 seconds, so after 40 seconds it stays at zero instead of going
    // below.
    const struct {
        double hours;
        Seconds after;
        const char* shown;
    } cases[] = {{4, 1s, "03:59:59"}, {4, 3600s, "02:59:59"}, {30, 1s, "05:59:59"}, {0.01, 40s, "00:00:00"}};
    for (const auto& c : cases) {
        restart();
        Shop_Timers& timers = enterGarage("BoxItem.1", c.hours);
        timers.StartTimer("BoxItem.1");
        runFor(c.after);
        EXPECT_EQ(label->text(), c.shown) << c.hours << " hours";
    }
}

TEST_F(ShopTimers, OneNeverStartedHasEndedAndOneThatRunsHasNot) {
    Shop_Timers& timers = enterGarage("BoxItem.2", 1);
    EXPECT_TRUE(timers.IsTimerEnded("BoxItem.2"));
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_FALSE(timers.IsTimerEnded("NoSuchTimer")) << "an id without a timer";
    // Starting an unknown id must not leave a saved end behind.
    timers.StartTimer("NoSuchTimer");
    EXPECT_FALSE(prefs().has(keys::legacy::timerEnd("NoSuchTimer")));

    timers.StartTimer("BoxItem.2");
    EXPECT_FALSE(timers.IsTimerEnded("BoxItem.2"));
    EXPECT_EQ(prefs().get(keys::legacy::timerRunning("BoxItem.2")), 1);
    // One second past the hour. The end is noticed while frames run, and that clears the running
    // flag.
    runFor(3601s);
    EXPECT_TRUE(timers.IsTimerEnded("BoxItem.2"));
    EXPECT_EQ(prefs().get(keys::legacy::timerRunning("BoxItem.2")), 0);
}

TEST_F(ShopTimers, ARestartGoesOnWhereTheTimerWas) {
    enterGarage("FreeCoin", 0.5).StartTimer("FreeCoin");
    runFor(10s);
    restart();
    clock.jump(600s);
    Shop_Timers& timers = enterGarage("FreeCoin", 0.5);
    EXPECT_FALSE(timers.IsTimerEnded("FreeCoin"));
    // Of 1800 seconds, 10 were played and 600 passed while closed, leaving 1190, or 19:50. The
    // frames run on entering take a little more, so the label already shows 19:49.
    EXPECT_EQ(label->text(), "00:19:49");
    EXPECT_NEAR(timers.remaining("FreeCoin").count(), 1190, 1);
}

TEST_F(ShopTimers, TheCardPeriodThatEndedWhileTheGameWasClosedEndsOnceAtTheStart) {
    enterGarage(legacyShopTimers::cards, 24).StartTimer(legacyShopTimers::cards);
    prefs().set(keys::legacy::dailyCardsDrawn, Flag::Yes);
    restart();
    clock.jump(std::chrono::hours(25));
    Shop_Timers& timers = enterGarage(legacyShopTimers::cards, 24);
    EXPECT_TRUE(timers.IsTimerEnded(legacyShopTimers::cards));
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_FALSE(prefs().has(keys::legacy::dailyCardsDrawn)) << "the next opening draws again";
    // An end found on entering leaves the flag at 1, unlike an end reached during play, which sets
    // it to 0.
    EXPECT_EQ(prefs().get(keys::legacy::timerRunning(legacyShopTimers::cards)), 1) << "the flag keeps its value";

    // Sets the mark again to show that later frames do not repeat the end and remove it.
    prefs().set(keys::legacy::dailyCardsDrawn, Flag::Yes);
    runFor(3s);
    EXPECT_TRUE(prefs().has(keys::legacy::dailyCardsDrawn)) << "it ended once";
}

TEST_F(ShopTimers, StopKeepsWhatWasLeftAndResetForgetsTheEnd) {
    Shop_Timers& timers = enterGarage("BoxItem.1", 2);
    timers.StartTimer("BoxItem.1");
    runFor(1s);
    timers.StopTimer("BoxItem.1");
    EXPECT_EQ(prefs().get(keys::legacy::timerRemaining("BoxItem.1")), "01:59:59");
    EXPECT_EQ(prefs().get(keys::legacy::timerRunning("BoxItem.1")), 0);
    // Stopping saves the remaining text and clears the flag but keeps the saved end, so the timer
    // does not count as ended. A reset removes both the end and the text.
    EXPECT_FALSE(timers.IsTimerEnded("BoxItem.1")) << "its end is still ahead";

    timers.ResetTimer("BoxItem.1");
    EXPECT_FALSE(prefs().has(keys::legacy::timerEnd("BoxItem.1")));
    EXPECT_FALSE(prefs().has(keys::legacy::timerRemaining("BoxItem.1")));
}

}  // namespace
}  // namespace qv::test
