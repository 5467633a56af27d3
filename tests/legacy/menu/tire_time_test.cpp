/*
 * Checks how tyres refill over time, how they are spent and added, and what the labels show. Most
 * tests write a count and two times into the saved values, enter the garage so that the manager
 * reads them, then move the clock and run frames. A refill takes half an hour, and time that
 * passes across a restart counts too. The last test covers the text of level times on its own.
 */
#include "legacy/menu/tire_time_manager.h"

#include <gmock/gmock.h>

#include "foundation/keys.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/level_manager.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

using std::chrono::minutes;
namespace lk = keys::legacy;

// Puts each label on a node of its own in the current scene, so labels are made afresh on each
// entry.
Label& newLabel() {
    return world().scene().addChild("label").add<Label>();
}

struct LegacyTires : testing::Test, Sandbox {
    LegacyTires() { clock.jump(std::chrono::ceil<std::chrono::seconds>(now()) - now()); }

    // The limit and the labels are set in the callback, before the first frames run and the
    // manager fills the labels in.
    Tire_TimeManager& enterGarage(int most = 10) {
        auto& tires = addToScene<Tire_TimeManager>([most](Tire_TimeManager& made) {
            made.MaxTire = most;
            made.All_TiresValu_Text = newLabel();
            made.Shop_TiresValu_Text = newLabel();
            made.Tire_TimerTxt = newLabel();
        });
        runFrames();
        return tires;
    }
    // Both times are offsets from now, and a negative one lies in the past. Call it before
    // enterGarage(), which is when the manager picks the values up.
    void store(int count, Seconds dueIn, Seconds lastAddedIn) {
        prefs().set(lk::tireCount, count);
        prefs().set(lk::nextTireTime, now() + dueIn);
        prefs().set(lk::lastRefillTime, now() + lastAddedIn);
    }
    static Seconds fromNow(DateTime moment) { return moment - now(); }
};

TEST_F(LegacyTires, TyresThatCameDueMeanwhileComeAtOnceAndSpendingFromFullStartsTheClock) {
    store(7, -(minutes(130)), -(minutes(200)));
    Tire_TimeManager& tires = enterGarage();
    // The due times 130, 100 and 70 minutes ago bring 7 up to 10. The next one, 40 minutes ago,
    // has also passed, but the store is full.
    EXPECT_EQ(tires.My_AllTires, 10);
    // The old due time plus three half hours, not three half hours from now.
    EXPECT_NEAR(fromNow(tires.NextEnergyTime).count(), -40 * 60, 1);
    EXPECT_NEAR(fromNow(tires.LastAddedTime).count(), 0, 1);
    EXPECT_EQ(prefs().get(lk::tireCount), 10);
    runFrames();
    // RestoreFinished is false while the store is full and turns true once a refill is being
    // waited for.
    EXPECT_FALSE(tires.RestoreFinished);
    EXPECT_EQ(tires.Tire_TimerTxt->text(), texts::legacy::tireStoreFull.str());

    tires.UseTire();
    EXPECT_EQ(prefs().get(lk::tireCount), 9);
    // The wait starts from now. Counting from the old due time, 40 minutes ago, would give the
    // spent tyre back at once.
    EXPECT_NEAR(fromNow(prefs().get(lk::nextTireTime)).count(), 30 * 60, 1);
    EXPECT_TRUE(tires.RestoreFinished);
    runFrames();
    EXPECT_EQ(tires.Tire_TimerTxt->text(), "0:29:59");
    EXPECT_EQ(tires.All_TiresValu_Text->text(), "9 / 10");
}

TEST_F(LegacyTires, TheRefillGoesOnAcrossARestart) {
    store(4, minutes(10), -(minutes(20)));
    enterGarage();
    restart();
    clock.jump(minutes(45));
    Tire_TimeManager& tires = enterGarage();
    // In the 45 minutes, tyres came due after 10 and after 40, so 4 become 6. The next is due
    // after 70, which leaves 25 minutes.
    EXPECT_EQ(tires.My_AllTires, 6);
    EXPECT_EQ(prefs().get(lk::tireCount), 6);
    // A frame has passed since the refill.
    EXPECT_EQ(tires.Tire_TimerTxt->text(), "0:24:59");
}

TEST_F(LegacyTires, ATimeFarAheadWaitsNoLongerThanOneRefill) {
    store(2, std::chrono::days(400), std::chrono::days(400));
    Tire_TimeManager& tires = enterGarage();
    // A due time 400 days ahead is cut down to one refill from now.
    EXPECT_NEAR(fromNow(tires.NextEnergyTime).count(), 30 * 60, 1);
    clock.jump(minutes(31));
    runFrames();
    EXPECT_EQ(tires.My_AllTires, 3);
    clock.jump(minutes(30));
    runFrames();
    EXPECT_EQ(tires.My_AllTires, 4) << "nor does a last refill far ahead hold back the one after";
}

TEST_F(LegacyTires, ANewProfileIsFullAndAStoreOfAnotherSizeStillCountsOutOfTen) {
    Tire_TimeManager& full = enterGarage();
    EXPECT_EQ(prefs().get(lk::tireCount), 10);
    EXPECT_EQ(full.Shop_TiresValu_Text->text(), "10 / 10");

    restart();
    store(3, minutes(5), 0s);
    // MaxTire is 5 here, yet the label still counts out of 10.
    Tire_TimeManager& small = enterGarage(5);
    EXPECT_EQ(small.All_TiresValu_Text->text(), "3 / 10");

    restart();
    // Without a saved count the profile is taken as new, even though the saved refill times are
    // still there.
    prefs().remove(lk::tireCount);
    enterGarage(5);
    EXPECT_EQ(prefs().get(lk::tireCount), 10) << "a new profile has ten, whatever the store holds";
}

TEST_F(LegacyTires, TyresThatWouldNotAllFitAreNotAddedAndNoneIsSpentFromAnEmptyStore) {
    store(9, minutes(5), 0s);
    Tire_TimeManager& tires = enterGarage();
    // 9 and 2 make 11, so the whole call is turned down and the store is not topped up to 10.
    tires.AddTire(2);
    EXPECT_EQ(prefs().get(lk::tireCount), 9);
    tires.AddTire(1);
    EXPECT_EQ(prefs().get(lk::tireCount), 10);

    restart();
    store(0, minutes(5), 0s);
    Tire_TimeManager& empty = enterGarage();
    empty.UseTire();
    EXPECT_EQ(empty.My_AllTires, 0);
    EXPECT_EQ(prefs().get(lk::tireCount), 0);
}

TEST_F(LegacyTires, UnlimitedTyresShowInfinityAndLeaveTheStoreAsItWas) {
    prefs().set(keys::infiniteTires, Flag::Yes);
    Tire_TimeManager& tires = enterGarage();
    EXPECT_EQ(tires.All_TiresValu_Text->text(), "∞");
    EXPECT_FALSE(tires.RestoreFinished);
    // Even a profile without a count gets none written while tyres are unlimited.
    EXPECT_FALSE(prefs().has(lk::tireCount));
}

TEST(LegacyLevelTimes, ShowMinutesSecondsAndHundredthsDroppingWholeHours) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75, "01:15:00"}, {0, "00:00:00"}, {3725.5f, "02:05:50"}, {59.25f, "00:59:25"}};
    for (const auto& c : cases) EXPECT_EQ(Level_Manager::UpdateTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace qv::test
