/*
 * Checks everything that runs against the clock: the wallet's counting label, the refilling of
 * tires, the packs that are unlimited for some days, and the time since a saved moment. Tests jump
 * the sandbox's clock to pass hours or days at once, run some frames so that the managers notice,
 * and then compare labels and saved keys. A restart stands for leaving the game and coming back,
 * after which the saved keys are what a new manager starts from.
 */
#include <gmock/gmock.h>

#include "foundation/texts.h"
#include "foundation/timers/local_time_manager.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_refill.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/wallet/enc_val.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

using std::chrono::days;

Label& newLabel() {
    return world().scene().addChild("label").add<Label>();
}

struct Wallet : testing::Test, Sandbox {};

TEST_F(Wallet, PaysAtOnceAndCountsAfterwards) {
    EncVal::SDffQV();
    EncVal::EncVal_Txt = newLabel();
    EncVal::RdVal(31400);
    EncVal::SDffQV();
    // The wallet starts at 31500, so 100 are left. This is known at once, while the label is still
    // to count down.
    EXPECT_TRUE(EncVal::HasEnough(100));
    EXPECT_FALSE(EncVal::HasEnough(100.5f));
    runFor(0.5s);
    // The count slows down towards its end: halfway through the second, a quarter of the 31400 is
    // still to go, and 7850 + 100 = 7950.
    EXPECT_EQ(EncVal::EncVal_Txt->text(), "7,950");
    runFor(0.5s);
    EXPECT_EQ(EncVal::EncVal_Txt->text(), "100");
}

struct Tires : testing::Test, Sandbox {
    TireTimer_Manager& enterGarage() {
        auto& tires = addToScene<TireTimer_Manager>([](TireTimer_Manager& made) {
            for (auto* label : {&made.tireText, &made.tireUIText, &made.timerText, &made.Description_Txt})
                *label = newLabel();
        });
        // Lets the manager start and fill its labels before a test reads them.
        runFrames();
        return tires;
    }
    void store(int count, Seconds dueIn) {
        // Comes first because leaving the old garage saves its tire count, which would overwrite
        // the values set below.
        restart();
        // Dates are stored to the whole second, so the clock is put 1 ms past one. A tire due in
        // 100 s is then 99.999 s away, which the timer shows as 00:01:39 and storedWait rounds up
        // to 100.
        clock.jump(std::chrono::ceil<std::chrono::seconds>(now()) - now() + 1ms);
        prefs().set(keys::tireCount, count);
        prefs().set(keys::nextTireTime, now() + dueIn);
    }
    int storedWait() { return std::ceil((prefs().get(keys::nextTireTime) - now()).count()); }
};

// A tire comes every 300 s, counted from the stored due time. At 610 s overdue, three have come
// (at 0, 300 and 600 s), and the next is 900 - 610 = 290 s away, shown as 00:04:49. The count is
// kept between 0 and 10, and a full store shows no wait.
TEST_F(Tires, ThoseThatCameDueMeanwhileAreOwed) {
    const struct {
        int stored;
        Seconds dueIn;
        const char *count, *timer;
    } cases[] = {{4, -10s, "5 / 10", "00:04:49"},
                 {4, -610s, "7 / 10", "00:04:49"},
                 {4, 100s, "4 / 10", "00:01:39"},
                 {0, -days(40000), "10 / 10", "00:00:00"},
                 {-9, 100s, "0 / 10", "00:01:39"}};
    for (const auto& c : cases) {
        store(c.stored, c.dueIn);
        const TireTimer_Manager& tires = enterGarage();
        EXPECT_EQ(tires.tireText->text(), c.count);
        EXPECT_EQ(tires.timerText->text(), c.timer) << c.count;
    }
}

TEST_F(Tires, ADueTimeFarAheadWaitsNoLongerThanOneRefill) {
    store(4, days(400));
    const TireTimer_Manager& tires = enterGarage();
    EXPECT_EQ(storedWait(), 300);
    EXPECT_EQ(tires.timerText->text(), "00:04:59");

    runFor(100s);
    // Seen from the earlier date, the due time is two days ahead again, and the running garage has
    // to cut it back to one period.
    clock.jump(-days(2));  // the calendar is set back while the garage is open
    runFor(1s);
    EXPECT_EQ(storedWait(), 300);
    runFor(300s);
    EXPECT_EQ(tires.TireCount, 5);
}

TEST_F(Tires, ComeOneAPeriodFromTheirDueTimeUpToTheStoresSize) {
    // With comesWhenDue false, a tire due exactly now is not given yet. In the fourth case the
    // next wait is counted from notBefore, 100 + 300 = 400, and not from the due time, which would
    // give 290. The last case fills up at 10 and gives 2, however long overdue.
    const struct {
        bool comesWhenDue;
        int count;
        Seconds dueIn, notBeforeIn;
        int given;
        Seconds nextIn;
    } cases[] = {
        {true, 4, 0s, -days(1), 1, 300s}, {false, 4, 0s, -days(1), 0, 0s},      {true, 4, -610s, -days(1), 3, 290s},
        {false, 4, -10s, 100s, 1, 400s},  {true, 8, -days(9), -days(1), 2, 0s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // catchUp changes the count and the due time in place, so it works on copies.
        int count = c.count;
        DateTime due = now() + c.dueIn;
        const TireRefill refill{.most = 10, .period = 300s, .comesWhenDue = c.comesWhenDue};
        EXPECT_EQ(refill.catchUp(count, due, now() + c.notBeforeIn), c.given);
        EXPECT_EQ(count, c.count + c.given);
        // A full store waits for nothing, so its due time is not compared.
        if (count < 10) {
            EXPECT_NEAR((due - now()).count(), c.nextIn.count(), 0.001);
        }
    }
}

TEST_F(Tires, RefillInTheGarageAndAreSavedOnQuitting) {
    store(4, 100s);
    const TireTimer_Manager& tires = enterGarage();
    runFor(99s);
    EXPECT_EQ(tires.TireCount, 4);
    runFor(2s);
    EXPECT_EQ(tires.TireCount, 5);
    // A tire gained in the garage stays in memory, and the key follows when the game is left.
    EXPECT_EQ(prefs().get(keys::tireCount), 4);
    restart();
    EXPECT_EQ(prefs().get(keys::tireCount), 5);
}

TEST_F(Tires, SpendingAndAdding) {
    // A spend that goes through starts the wait anew at 300, while a refused or infinite one
    // leaves both count and wait alone. Spending 0 from an empty store is refused as well. Adding
    // stops at 10, so 8 + 5 gives 10. Cases that add do not check the allowed column.
    const struct {
        int stored, spend, add;
        bool infinite, allowed;
        int left, wait;
    } cases[] = {{2, 3, 0, false, false, 2, 100}, {3, 3, 0, false, true, 0, 300},  {0, 0, 0, false, false, 0, 100},
                 {0, 3, 0, true, true, 0, 100},   {8, 0, 5, false, true, 10, 100}, {2, 0, 1, false, true, 3, 300},
                 {8, 0, 1, false, true, 9, 100}};
    for (const auto& c : cases) {
        store(c.stored, 100s);
        prefs().set(keys::infiniteTires, c.infinite ? Flag::Yes : Flag::No);
        TireTimer_Manager& tires = enterGarage();
        if (c.add > 0)
            tires.AddTire(c.add);
        else
            EXPECT_EQ(tires.TryUseTire(c.spend), c.allowed);
        EXPECT_EQ(prefs().get(keys::tireCount), c.left);
        EXPECT_EQ(storedWait(), c.wait) << c.stored << " - " << c.spend << " + " << c.add;
    }
}

TEST_F(Tires, AnUnlimitedPeriodCostsNothingAndEndsFull) {
    store(2, 100s);
    TireTimer_Manager& tires = enterGarage();
    tires.SetUnlimited(4);
    // Both ways of spending must know of the unlimited period: 50 is more than the store can hold.
    EXPECT_TRUE(tires.TryUseTire(50) && TireUtility::TryUseTire(50));
    EXPECT_EQ(prefs().get(keys::tireCount), 2);

    clock.jump(18h + 52min + 30s);
    runFor(1s);
    // Four days less 18:52:31 leave 3 days and 05:07:29, and the seconds are not shown while days
    // remain.
    EXPECT_EQ(tires.tireUIText->text(), "∞\n3D:05:07");
    EXPECT_EQ(tires.Description_Txt->text(), texts::timeToUnlimitedTiresEnd.str());

    // Ends the period, which fills the store from 2 to 10 and removes the key of its end.
    clock.jump(days(4));
    runFor(2s);
    EXPECT_EQ(tires.tireText->text(), "10 / 10");
    EXPECT_EQ(tires.Description_Txt->text(), texts::timeToNextTire.str());
    EXPECT_FALSE(prefs().has(keys::unlimitedTiresEnd));

    tires.ResetTireSystem();
    EXPECT_FALSE(prefs().has(keys::tireCount) || prefs().has(keys::nextTireTime));
}

// No garage is entered, so spending works on the saved keys alone. An absent count stands for a
// full store of 10, which is why 9 are left. The infinite flag does not help here, since a spend
// of 10 is still refused, and the key of the ended period is cleared on the way.
TEST_F(Tires, TheDrivingSceneSpendsFromTheKeysAlone) {
    prefs().set(keys::unlimitedTiresEnd, now() - 1s);
    prefs().set(keys::infiniteTires, Flag::Yes);
    EXPECT_TRUE(TireUtility::TryUseTire(1));
    EXPECT_FALSE(TireUtility::TryUseTire(10));
    EXPECT_EQ(prefs().get(keys::tireCount), 9);
    EXPECT_EQ(storedWait(), 300);
    EXPECT_FALSE(prefs().has(keys::unlimitedTiresEnd));
}

// Plays the garage's shop, from which the pack timers get their labels. It offers just two packs,
// so another one, such as longRepair, runs without labels.
struct Shop : Component, PackTimerHub {
    Shop() {
        for (const char* pack : {packs::shortFuel, packs::longFuel}) {
            Node& button = node().addChild(pack);
            button.add<SpecialBtn_Input>().Timer_Txt = newLabel();
            // The 7 is the number of days the button shows again once no timer runs.
            specials.push_back({pack, 7, newLabel(), button});
        }
    }
    const std::vector<SpecialsType>* shopSpecials() const override { return &specials; }
    std::string timer() const { return specials[0].SpecialItemBtn_Prefab->get<SpecialBtn_Input>()->Timer_Txt->text(); }

    std::vector<SpecialsType> specials;
};

struct Packs : testing::Test, Sandbox {
    Ref<Shop> shop;

    MultiUnlimitedTimerManager& enterGarage() {
        // Removes the old scene, so the shop has to be made anew and handed to the new timers.
        restart();
        shop = addToScene<Shop>();
        return addToScene<MultiUnlimitedTimerManager>([&](auto& timers) { timers.MGM_Script = shop; });
    }
};

TEST_F(Packs, CountDownAcrossARestartAndEnd) {
    enterGarage().AddUnlimitedTimer(packs::shortFuel, 2);
    // Two days less 21:56:30 leave 1 day and 02:03:30. Below one day, as after the next jump, the
    // seconds are shown too.
    clock.jump(21h + 56min + 30s);
    enterGarage();
    runFrames();
    EXPECT_EQ(shop->timer(), "1D 02:03");

    clock.jump(days(1) + 24s);
    runFor(1s);
    EXPECT_EQ(shop->specials[0].UITimer_txt->text(), "∞\n02:03:04");
    EXPECT_TRUE(MultiUnlimitedTimerManager::IsItemUnlimited(packs::shortFuel));

    clock.jump(3h);
    // The answer comes from the clock and holds before any frame has run; the labels and the end's
    // key follow with the next frames. The pack's name stays listed.
    EXPECT_FALSE(MultiUnlimitedTimerManager::IsItemUnlimited(packs::shortFuel));
    runFor(1s);
    EXPECT_EQ(shop->timer(), texts::dayCount.with(7).str());
    EXPECT_EQ(shop->specials[0].UITimer_txt->text(), texts::inactive.str());
    EXPECT_FALSE(prefs().has(keys::packEnd(packs::shortFuel)));
    EXPECT_EQ(prefs().get(keys::packNames), IdList{packs::shortFuel});
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Packs, OneStartedAsTheSceneStartsKeepsTheOthersListed) {
    enterGarage().AddUnlimitedTimer(packs::shortFuel, 1);
    MultiUnlimitedTimerManager& timers = enterGarage();
    // Started before the new scene has run a frame, so the stored list must already be taken into
    // account and not be overwritten.
    timers.AddUnlimitedTimer(packs::longFuel, 20);
    EXPECT_EQ(prefs().get(keys::packNames), (IdList{packs::shortFuel, packs::longFuel}));

    // A name that was never started is passed over without harm to the others.
    timers.ResetUnlimitedTimers({packs::shortFuel, "Unknown"});
    EXPECT_EQ(prefs().get(keys::packNames), IdList{packs::longFuel});
    EXPECT_FALSE(prefs().has(keys::packEnd(packs::shortFuel)));
}

TEST_F(Packs, OneWithoutLabelsStillRuns) {
    // The missing labels are logged, one error for the shop's entry and one for the text, but the
    // timer starts all the same.
    enterGarage().AddUnlimitedTimer(packs::longRepair, 1);
    EXPECT_TRUE(MultiUnlimitedTimerManager::IsItemUnlimited(packs::longRepair));
    EXPECT_THAT(log.errors,
                testing::ElementsAre("SpecialItem RepairPack_H2 not found. Ensure it's instantiated.",
                                     "TimerText is null for RepairPack_H2. Assign a valid UI Text component."));
}

TEST(LocalTimeManager, TellsTheSecondsSinceTheSavedMoment) {
    Sandbox sandbox;
    auto& time = addToScene<LocalTimeManager>();
    time.SaveLocation = "Visit";
    // With nothing saved, the count goes back to the start of year 1: 739616.5 days of 86400 s up
    // to noon on 1 January 2026.
    EXPECT_NEAR(time.CheckDate(), 63902865600, 1);
    time.SaveData();
    EXPECT_EQ(*prefs().findRaw("Visit"), PrefValue("-8584343380854775808"));
    sandbox.clock.jump(90s);
    EXPECT_NEAR(LocalTimeManager::instance->CheckDate(), 90, 1e-3);
}

}  // namespace
}  // namespace qv::test
