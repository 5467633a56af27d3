/*
 * Runs the older garage as a whole game and checks what a player sees there against what the
 * profile keeps. Most tests write a profile first, start the game on it, tap named targets or send
 * commands to the garage's manager, and then read the screen and the saved keys. The profile has
 * to be ready before the start, because the garage builds its screens from it. Time passes only
 * when a test runs frames, so each tap is followed by a wait for the menus to finish moving. The
 * last test leaves the older garage and opens the newer one on the same profile folder.
 */
#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "legacy/menu/legacy_car_buttons.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"
#include "support/table_slides.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// The older garage, on a profile that `setUp` has written.
struct LegacyGarage {
    // The game member is built first, which makes the saved keys available to `setUp`; the start
    // comes after it, so whatever the hook writes is what the garage finds. The extra second lets
    // the opening menus come to rest.
    explicit LegacyGarage(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        if (setUp) setUp();
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Menu_GameManager& hub() const { return *world().find<Menu_GameManager>(); }
    // Aims at the target's place on the screen as a player would, so a hidden button cannot be
    // used this way; tests that need to go past one call the manager.
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }

    play::Playtest game;
};

TEST(LegacyGarage, TheCounterCountsInThirtyEqualStepsThenShowsTheBalance) {
    // Each step is the amount divided by thirty in whole numbers. 45 gives steps of 1, so the
    // counter walks from 999 to 970 and then jumps to 955; 20 gives steps of 0, so it stands at
    // 1,000 until it jumps to 980; 90 gives steps of 3 and lands on 1,090 with no jump.
    const struct {
        int amount;
        bool adding;
        std::vector<std::string> shown;
    } cases[] = {
        {45, false, {"999", "998", "997", "996", "995", "994", "993", "992", "991", "990", "989",
                     "988", "987", "986", "985", "984", "983", "982", "981", "980", "979", "978",
                     "977", "976", "975", "974", "973", "972", "971", "970", "955"}},
        {20, false, {"1,000", "980"}},
        {90, true, {"1,003", "1,006", "1,009", "1,012", "1,015", "1,018", "1,021", "1,024", "1,027", "1,030",
                    "1,033", "1,036", "1,039", "1,042", "1,045", "1,048", "1,051", "1,054", "1,057", "1,060",
                    "1,063", "1,066", "1,069", "1,072", "1,075", "1,078", "1,081", "1,084", "1,087", "1,090"}},
    };
    for (const auto& c : cases) {
        LegacyGarage garage([] {
            ownCar("Gonjeshk");
            prefs().set(keys::legacyCoins, 1000);
        });
        Label& counter = *garage.hub().QvCoin_Txt;
        garage.hub().AddOrReduce_QvCoin(c.amount, c.adding);
        // The balance is saved whole at once; the counter on the screen merely catches up with it
        // afterwards.
        EXPECT_EQ(prefs().get(keys::legacyCoins), 1000 + (c.adding ? c.amount : -c.amount));
        std::vector<std::string> shown;
        for (int frame = 0; frame < 200; ++frame) {
            // A text is noted when it differs from the last one, so the steps of 0 leave a single
            // entry. The first reading comes before any frame, which is why the lists open with
            // the first step already taken.
            if (shown.empty() || shown.back() != counter.text()) shown.push_back(counter.text());
            garage.game.runFrame();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(LegacyGarage, TheSideTilesOfTheMainScreenLineUpInsideTheScreen) {
    LegacyGarage garage([] { ownCar("Gonjeshk"); });
    const auto box = [](const std::string& tile) { return rectOf(*play::findTarget("main/" + tile)).screenBox(); };
    // The profile tile sets the left edge and the bundle offer the right one; the other tiles must
    // meet these within one unit, and both edges keep more than 4 from the screen's border.
    const float left = box("profile").min.x, right = box("bundleOffer").max.x;
    EXPECT_GT(left, 4);
    EXPECT_LT(right, rectOf(*play::findTarget("main")).screenBox().max.x - 4);
    for (const char* tile : {"carName", "challengeGift"}) EXPECT_NEAR(box(tile).min.x, left, 1) << tile;
    for (const char* tile : {"freeCoin", "tuningShop"}) EXPECT_NEAR(box(tile).max.x, right, 1) << tile;
}

TEST(LegacyGarage, AnElementWaitsAtItsTablesPlaceAndSlidesToWhereverTheTableMovesIt) {
    LegacyGarage garage([] { ownCar("Gonjeshk"); });
    using M = MenuAnimationManager;
    M& manager = *garage.hub().MAnimM_Script;
    // Each row ties an element to its entry in the table of places and to the two calls that bring
    // it in and send it out, so the shared check can move the table's entry and see whether the
    // slide follows.
    const TableSlide<M, LegacyMenuPlaces> slides[] = {
        {&M::CarsShop_BuyCarBtn, &LegacyMenuPlaces::carShopBuy, &M::CarsShopMenuEnter, &M::CarsShopMenuExit},
        {&M::TuningShopUI_Btn, &LegacyMenuPlaces::tuningShop, &M::GeneralUI_Active, &M::GeneralUI_DeActive},
        {&M::TopUI_Menu, &LegacyMenuPlaces::topBar, &M::TopUI_Active, &M::TopUI_DeActive},
    };
    for (const auto& slide : slides) expectSlidesByTable(garage.game, manager, manager.places, slide);
}

TEST(LegacyGarage, MyCarsListsEachCopyThenTheFreeSlotsThenALockedOne) {
    // Two copies, three free slots and the closing locked one make six buttons. Copies are
    // numbered from 0, so the current Dorna1 is the second.
    LegacyGarage garage([] {
        ownCar("Dorna");
        prefs().set(keys::ownedCopies("Dorna"), 2);
        prefs().set(keys::currentCar, "Dorna1");
        prefs().set(keys::currentCarPosId, 1);
        prefs().set(keys::freeSlots, 3);
    });
    garage.tap("main/items/myCars");
    std::vector<std::string> buttons;
    for (const Ref<MyCarBtn_Input>& button : garage.hub().myCarButtons())
        buttons.push_back(button->IsLockedMode ? "locked" : button->IsNewCarMode ? "empty" : button->copyText());
    EXPECT_THAT(buttons, ElementsAre("Dorna0", "Dorna1", "empty", "empty", "empty", "locked"));
    EXPECT_EQ(garage.hub().MyCurrentCar_PosId, 1) << "the current copy is on show";
    // The current copy is on show, so there is nothing to select; the button comes up once another
    // copy is tapped.
    EXPECT_FALSE(garage.hub().SelectCar_Btn->isShown());

    garage.tap("myCars/cars/content/Dorna0");
    EXPECT_TRUE(garage.hub().SelectCar_Btn->isShown()) << "another copy can be chosen";
    garage.tap("myCars/info/actions/select");
    EXPECT_EQ(prefs().get(keys::currentCar), "Dorna0");
    EXPECT_EQ(prefs().get(keys::currentCarPosId), 0);
}

TEST(LegacyGarage, ACarNeedsAFreeSlotAndNoLessThanItsPrice) {
    const struct {
        // The price is 18000: that balance buys and ends at 0, while 17999 is one coin short.
        // Without a slot the slot offer opens even when the coins would do, and also with no coins
        // at all, so the slot is looked at first. A count of -7 is treated as no slot and is left
        // as it is.
        int coins, slots;
        bool bought, offersSlot;
    } cases[] = {{18000, 1, true, false}, {17999, 1, false, false}, {18000, 0, false, true}, {0, -7, false, true}};
    for (const auto c : cases) {
        // Capturing the row by reference is fine, as the constructor calls the hook before it
        // returns.
        LegacyGarage garage([&c] {
            ownCar("Gonjeshk");
            prefs().set(keys::legacyCoins, c.coins);
            prefs().set(keys::freeSlots, c.slots);
        });
        garage.hub().CarShopManager(LegacyCarShopCommand::Open);
        garage.game.runFor(1s);
        garage.tap("carShop/buying/buy");
        EXPECT_EQ(prefs().get(keys::legacyCoins), c.bought ? 0 : c.coins);
        // `bought` counts as 1 or 0 here, so a purchase takes one slot and adds one copy, and a
        // refusal changes neither.
        EXPECT_EQ(prefs().get(keys::freeSlots), c.slots - c.bought);
        EXPECT_EQ(prefs().get(keys::ownedCopies("Gonjeshk")), 1 + c.bought);
        EXPECT_EQ(prefs().get(keys::currentCar), c.bought ? "Gonjeshk1" : "Gonjeshk0") << "a new copy is the next";
        EXPECT_EQ(garage.hub().MAnimM_Script->CarsShop_NSlot.Dialog->isShown(), c.offersSlot);
    }
}

TEST(LegacyGarage, ADialogThatOpensOrRefusesWithAToastKeepsItsTitleClearOfIt) {
    // Each row opens a screen, taps what brings up the dialog and then taps a purchase that must
    // be refused. The slot dialogs need a profile with no free slot, or the first tap would not
    // lead to them.
    const struct {
        const char* dialog;
        int slots;
        std::function<void(Menu_GameManager&)> open;
        const char *tap, *refusal;
    } cases[] = {
        {"carShopSlot", 0, [](Menu_GameManager& hub) { hub.CarShopManager(LegacyCarShopCommand::Open); },
         "carShop/buying/buy", "carShopSlot/panel/buttons/buy"},
        {"myCarsSlot", 0, [](Menu_GameManager& hub) { hub.MyCarsManager(LegacyMyCarsCommand::Open); },
         "myCars/cars/content/locked", "myCarsSlot/panel/buttons/buy"},
        {"tireShop", 1, [](Menu_GameManager&) {}, "main/tuningShop", "tireShop/panel/items/two"},
    };
    const auto box = [](const std::string& target) {
        // Lives until the box has been worked out and returned, so the measurement is made while
        // it is in force.
        const Screen laidOut;
        return rectOf(*play::findTarget(target)).screenBox();
    };
    // A usual wide screen, a nearly square one and a very long one, since the room between toast
    // and title changes with the shape.
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(1600, 720)})
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", c.dialog, size.x, size.y));
            // Built directly, as the fixture above has no way to choose the screen's size.
            play::Playtest game({.game{.legacy = true, .size = size}});
            ownCar("Gonjeshk");
            prefs().set(keys::legacyCoins, 0);
            prefs().set(keys::freeSlots, c.slots);
            game.start();
            game.settle();
            game.runFor(1s);
            c.open(*world().find<Menu_GameManager>());
            game.runFor(1s);
            game.press(play::pointToTap(c.tap));
            game.runFor(1s);
            // Buying with no coins refuses, with the dialog open.
            game.press(play::pointToTap(c.refusal));
            const std::string panel = fmt::format("{}/panel", c.dialog);
            int framesOverlapping = 0, framesWithToast = 0;
            // Every frame is measured, because the toast moves while it comes and goes and might
            // cross the title for a moment only.
            for (int frame = 0; frame < 240; ++frame) {
                game.runFrame();
                if (!play::findTarget("toasts/toast")) continue;
                ++framesWithToast;
                framesOverlapping += !box("toasts/toast").overlap(box(panel + "/title")).isEmpty();
            }
            // Had no toast come up, the count of overlaps would be zero as well and would prove
            // nothing.
            EXPECT_GT(framesWithToast, 0);
            EXPECT_EQ(framesOverlapping, 0);
            EXPECT_TRUE(Canvas::screenBox().contains(box(panel)));
        }
}

TEST(LegacyGarage, ATestDriveHandsOverTheCarOnShow) {
    LegacyGarage garage([] {
        ownCar("Gonjeshk");
        // Starts in another mode, so finding free drive afterwards shows that the test drive set
        // it.
        prefs().set(keys::gameMode, GameMode::Parking);
    });
    garage.hub().CarShopManager(LegacyCarShopCommand::Open);
    garage.game.runFor(1s);
    garage.tap("carShop/next");
    // Stops here if the arrow led elsewhere, as the check of the handed over car would then mean
    // little.
    ASSERT_EQ(garage.hub().shownShopCar(), "Dorna");
    garage.tap("carShop/testDrive");
    EXPECT_EQ(prefs().get(keys::gameMode), GameMode::FreeDrive);
    EXPECT_EQ(prefs().get(keys::isTestDrive), Flag::Yes);
    EXPECT_EQ(prefs().get(keys::testDriveCar), "Dorna");
}

TEST(LegacyGarage, TheShopArrowsStepOverTheHiddenCarAndStopAtTheEnds) {
    LegacyGarage garage([] { ownCar("Gonjeshk"); });
    Menu_GameManager& hub = garage.hub();
    garage.tap("carName");
    // Tapping an empty slot leads to the car shop, which opens on its first car, so there is no
    // way back from it.
    garage.tap("myCars/cars/content/empty0");
    EXPECT_EQ(hub.shownShopCar(), "Gonjeshk");
    EXPECT_FALSE(hub.Shop_PrevCar_Btn->isShown());
    for (int step = 0; step < 10; ++step) garage.tap("carShop/next");
    EXPECT_EQ(hub.shownShopCar(), "Yuz");
    EXPECT_FALSE(hub.Shop_NextCar_Btn->isShown()) << "the last car is not sold here";
    // The button is hidden at the end of the list, so the command is sent directly to show that
    // the manager holds the limit too: neither the car nor its place in the list may move.
    hub.NextAndPrevCars_Btn(LegacyArrowCommand::Next);
    EXPECT_EQ(hub.shownShopCar(), "Yuz");
    EXPECT_EQ(hub.CurrentCar_ListID, 10);
    garage.tap("carShop/previous");
    EXPECT_EQ(hub.shownShopCar(), "Ghazal");
    // Finding a point to tap throws when the target cannot be reached, so this passes if the strip
    // has scrolled to the car.
    EXPECT_NO_THROW(play::pointToTap("carShop/cars/content/Ghazal")) << "the strip follows the arrows";
    EXPECT_TRUE(hub.Shop_GoShop_Btn->isShown()) << "a car of a bundle is not sold for coins";
    EXPECT_FALSE(hub.Shop_BuyCar_Btn->isShown());
}

TEST(LegacyGarage, EveryNamePlateShowsTheBadgeMakerModelAndClassOfItsCar) {
    const struct {
        std::string plate;
        std::function<void(Menu_GameManager&)> open;
        std::string car;  ///< The car list's first car stands in the car shop.
    } cases[] = {
        {"main/carName", [](Menu_GameManager&) {}, "Parastu"},
        {"myCars/name", [](Menu_GameManager& hub) { hub.MyCarsManager(LegacyMyCarsCommand::Open); }, "Parastu"},
        {"upgrades/name", [](Menu_GameManager& hub) { hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open); },
         "Parastu"},
        {"carShop/name", [](Menu_GameManager& hub) { hub.CarShopManager(LegacyCarShopCommand::Open); }, "Gonjeshk"},
    };
    for (const auto& c : cases) {
        // The owned car differs from the shop's first one, so a shop plate that showed the current
        // car by mistake would be noticed.
        LegacyGarage garage([] { ownCar("Parastu"); });
        Menu_GameManager& hub = garage.hub();
        c.open(hub);
        garage.game.runFor(1s);
        // The expected texts and pictures come from the car's record and, through its class
        // number, from the list of classes, so the test holds when the data changes.
        const CarRecord& car = *hub.FindCarDB_ByName(c.car);
        const CardClass_Input& carClass = hub.CarsClass.at(car.CarClass_ID);
        SCOPED_TRACE(c.plate);
        Node* plate = play::findTarget(c.plate);
        ASSERT_TRUE(plate);
        // The class's name is kept hidden, so it is looked for below the plate rather than on the screen.
        const auto part = [plate](std::string_view name) -> Node& { return *plate->find(name); };
        EXPECT_EQ(part("model").get<Label>()->text(), car.CarName);
        EXPECT_EQ(part("maker").get<Label>()->text(), car.CarCompanyName);
        EXPECT_EQ(part("className").get<Label>()->text(), carClass._ClassName);
        EXPECT_EQ(part("logo").get<Image>()->sprite(), car.CarLogo);
        EXPECT_EQ(part("class").get<Image>()->sprite(), carClass._CassIcon);
    }
}

TEST(LegacyGarage, BothGaragesShareOneProfileButEachKeepsItsOwnTyres) {
    // Outlives both games, which open the same folder in turn. The inner block ends the older game
    // before the newer one starts, so that its save is complete by then.
    const TempFolder profile;
    {
        play::Playtest older({.game{.profile = profile.path(), .legacy = true}});
        // What the newer garage left: a balance with a fraction, and tyres spent.
        prefs().set(keys::coins, 2500.75f);
        prefs().set(keys::tireCount, 4);
        older.start();
        older.settle();
        older.runFor(1s);
        // The older balance keeps its own 31500 although the newer one holds 2500.75; nothing is
        // carried over until the newer garage boots.
        EXPECT_EQ(prefs().get(keys::legacyCoins), 31500) << "the older start settles no coins";
        for (const char* target : {"tutorial/panel/buttons/go", "carShop/buying/buy"}) {
            older.press(play::pointToTap(target));
            older.runFor(1s);
        }
        ASSERT_EQ(prefs().get(keys::currentCar), "Gonjeshk0");
        Menu_GameManager& hub = *world().find<Menu_GameManager>();
        // Tyres must be usable before the pack is given, after which the older count reads 9 and
        // the newer garage's 4 is untouched.
        ASSERT_TRUE(hub.CheckTires_CanUse());
        hub.SetInfinity_Tires();
        EXPECT_EQ(prefs().get(keys::legacy::tireCount), 9);
        EXPECT_EQ(prefs().get(keys::tireCount), 4);
    }

    play::Playtest newer({.game{.profile = profile.path()}});
    newer.start();
    newer.settle();
    newer.runFor(1s);
    // The newer balance replaces whatever the purchase had left in the older one: 2500.75 becomes
    // 2500, while the newer wallet itself keeps its fraction.
    EXPECT_EQ(prefs().get(keys::legacyCoins), 2500) << "the ordinary boot copies the balance, cut to whole coins";
    EXPECT_EQ(EncVal::GeVal(), 2500.75f);
    const MenuGame_M& hub = *world().find<MenuGame_M>();
    ASSERT_TRUE(hub.CurrentCar);
    EXPECT_EQ(hub.CurrentCar->Car_ID, "Gonjeshk") << "the car bought in the older garage";
    EXPECT_TRUE(world().find<TireTimer_Manager>()->IsUnlimited()) << "unlimited tyres hold in both";
    const auto unlimitedFor = prefs().get(keys::unlimitedTiresEnd) - now();
    // The minute allows for the time the test has taken since the pack was given; the upper limit
    // makes sure that the second start did not add to it.
    EXPECT_GT(unlimitedFor, std::chrono::days(20) - 1min) << "a fresh pack of twenty days";
    EXPECT_LE(unlimitedFor, std::chrono::days(20));
    EXPECT_EQ(prefs().get(keys::tireCount), 4);
    EXPECT_EQ(prefs().get(keys::legacy::tireCount), 9);
}

}  // namespace
}  // namespace qv::test
