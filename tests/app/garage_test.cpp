/*
 * Runs the garage: buying cars and slots, the popups and shop arrows, rewards, sliding menus and
 * the table that links them. Most tests start the whole game for a player with one car and then
 * tap, run a short script or call the hub, and read back the wallet, preferences and layout. Menu
 * changes are animated, so time has to pass between a command and its check. The navigator is also
 * tried by itself on a bare stage, where its table can hold rows chosen for the test.
 */
#include <gmock/gmock.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "engine/ui/stage.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/frames.h"
#include "support/owned_car.h"
#include "support/scripted_garage.h"
#include "support/table_slides.h"

namespace qv::test {
namespace {

using play::findTarget;

/// The garage of a player who owns one car.
struct Garage {
    // The car, coins and slots are stored before the game starts, so the garage opens with them
    // already in place.
    explicit Garage(float coins = 1e5f, int slots = 5) {
        ownCar("Gonjeshk");
        prefs().set(keys::coins, coins);
        prefs().set(keys::freeSlots, slots);
        game.start();
        game.settle();
        game.runFor(1s);
    }
    MenuGame_M& hub() const { return *world().find<MenuGame_M>(); }
    // The second after the press lets a menu finish its slide, so that the next target is found
    // where it comes to rest.
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }

    play::Playtest game;
};

TEST(Garage, ACarNeedsAFreeSlotAndItsPrice) {
    // The car costs 18000: exactly that much buys it and one coin less does not. A missing slot is
    // reported before the price is looked at, as the last row has neither, and a count below zero
    // is treated as no slot.
    const struct {
        float coins;
        int slots;
        bool bought, offersSlot;
    } cases[] = {{18000, 1, true, false}, {17999, 1, false, false}, {18000, 0, false, true}, {0, -7, false, true}};
    for (const auto c : cases) {
        Garage garage(c.coins, c.slots);
        garage.tap("carShop");
        garage.tap("paint3");
        garage.tap("dealer/info/buy");
        EXPECT_EQ(EncVal::GeVal(), c.bought ? 0 : c.coins);
        // The flag counts as 1 when the car was bought, so a purchase uses up one slot and a
        // refusal none.
        EXPECT_EQ(prefs().get(keys::freeSlots), c.slots - c.bought);
        // The new car is a second copy of the one already owned, hence the number 1, and it
        // becomes the current car.
        EXPECT_EQ(prefs().get(keys::currentCar), c.bought ? "Gonjeshk1" : "Gonjeshk0");
        EXPECT_EQ(findTarget("newSlot") != nullptr, c.offersSlot);
        const CarDB_Input& car = *garage.hub().CurrentCar;
        // The paint picked in the shop stays on the car whether or not it was bought.
        EXPECT_EQ(car.Car_DefaultMaterial->color, car.ListOfShopPaints[3]);
    }
}

TEST(Garage, ASlotIsPaidOnceHoweverFastTheTaps) {
    // A slot costs 5000. If both presses counted, 20000 coins would fall to 10000 and two slots
    // would be added.
    const struct {
        float coins, left;
        int slots;
    } cases[] = {{4999, 4999, 0}, {20000, 15000, 1}};
    for (const auto c : cases) {
        Garage garage(c.coins, 0);
        garage.tap("myCars");
        garage.tap("locked");
        // Looked up once before paying, so that the second press lands on the same spot even if
        // the popup has begun to close.
        const Vec2 buy = play::pointToTap("newSlot/panel/buttons/buy");
        garage.game.press(buy);
        garage.game.press(buy);
        EXPECT_EQ(EncVal::GeVal(), c.left);
        EXPECT_EQ(prefs().get(keys::freeSlots), c.slots);
        EXPECT_EQ(findTarget("empty0") != nullptr, c.slots == 1);
    }
}

TEST(Garage, APopupThatRefusesWithAToastKeepsItsTitleClearOfIt) {
    const struct {
        const char *setUp, *taps, *popup;
        const Shaped& toast;
    } cases[] = {
        {"set MaxMyCars_Count int 0", "tap carShop\nwait 1\ntap dealer/info/buy", "newSlot", texts::noFreeSlot},
        {"", "tap profile\nwait 1\ntap save", "profilePopup", texts::makeAChange},
        {"", "tap bar/energy\nwait 1\ntap TireFree", "tireShop", texts::enoughTires},
    };
    const auto box = [](const std::string& target) {
        const Screen laidOut;
        return rectOf(*findTarget(target)).screenBox();
    };
    // A usual wide screen, a 4:3 one, where width is short, and a very wide one with little
    // height.
    for (const IVec2 size : {IVec2(1280, 720), IVec2(1024, 768), IVec2(1600, 720)})
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", c.popup, size.x, size.y));
            ScriptedGarage garage(c.setUp, size);
            garage.play(c.taps + std::string("\nwait 0.4\nexpect tidy"));
            const std::string panel = c.popup + std::string("/panel");
            EXPECT_TRUE(Canvas::screenBox().contains(box(panel)));
            EXPECT_EQ(garage.toast(), c.toast.str());
            // From when the popup has grown until the toast has gone.
            int framesOverlapping = 0;
            // Ends when the toast is gone. The limit turns a toast that never leaves into a
            // failure instead of an endless loop, and the boxes are measured anew in each frame
            // because they can move.
            for (int frame = 0; findTarget("toasts/toast"); ++frame) {
                ASSERT_LT(frame, 400);
                framesOverlapping += !box("toasts/toast").overlap(box(panel + "/title")).isEmpty();
                garage.script.game().runFrame();
            }
            EXPECT_EQ(framesOverlapping, 0);
        }
}

TEST(Garage, TheShopsArrowsPassOverHiddenCars) {
    Garage garage;
    MenuGame_M& hub = garage.hub();
    // A list of five is enough to have a hidden car at both ends and one in the middle, which
    // leaves 1 and 3 to be shown.
    std::vector cars(hub.ListOfAllCars.begin(), hub.ListOfAllCars.begin() + 5);
    for (int hidden : {0, 2, 4}) cars[hidden].ShowOnShop = false;
    hub.ListOfAllCars = cars;
    garage.tap("carShop");
    // The shop opens on the current car even though it is hidden from sale.
    EXPECT_EQ(hub.CurrentCar->Car_ID, cars[0].Car_ID);

    using enum ArrowCommand;
    // From 0 the arrow goes to 1 and then over 2 to 3. Another step forward finds just the hidden
    // 4 and stays, and the way back ends at 1 in the same manner.
    const struct {
        ArrowCommand arrow;
        int shown;
    } steps[] = {{Next, 1}, {Next, 3}, {Next, 3}, {Previous, 1}, {Previous, 1}};
    for (const auto step : steps) {
        // Called directly, because at either end the arrow is hidden and could not be tapped.
        hub.ShopNextAndPrevCars_Btn(step.arrow);
        EXPECT_EQ(hub.CurrentCar->Car_ID, cars[step.shown].Car_ID);
        EXPECT_EQ(hub.Shop_PrevCar_Btn->isShown(), step.shown == 3);
        EXPECT_EQ(hub.Shop_NextCar_Btn->isShown(), step.shown == 1);
    }
}

TEST(Garage, ATestDriveHandsOverTheShopsCar) {
    Garage garage;
    garage.tap("carShop");
    garage.tap("Homa");
    // The driving scene learns which car to use, and that this is a test drive, from the
    // preferences checked below.
    garage.hub().Load_FreeDriving();
    garage.game.settle();
    EXPECT_EQ(world().sceneName(), "2_GameNew");
    EXPECT_EQ(prefs().get(keys::testDriveCar), "Homa");
    EXPECT_EQ(prefs().get(keys::isTestDrive), Flag::Yes);
}

TEST(Garage, RewardsAppearOneByOneUntilThePopupCloses) {
    Garage garage;
    MenuGame_M& hub = garage.hub();
    const auto rowsAfter = [&](Seconds time) {
        garage.game.runFor(time);
        return std::ranges::distance(hub.AllRiwardedItems_Parrent->children());
    };
    for (int i = 0; i < 5; ++i) hub.AddRiwarderd_Items({"gift", {}});
    // The first row comes between 0.35 and 0.5 seconds after the items are added, and the next
    // ones follow 0.2 seconds apart.
    EXPECT_EQ(rowsAfter(0.35s), 0);
    EXPECT_EQ(rowsAfter(0.15s), 1);
    EXPECT_EQ(rowsAfter(0.2s), 2);
    EXPECT_EQ(rowsAfter(0.2s), 3);
    // Closed with two of the five still waiting. They must be dropped, or they would turn up
    // beside the single gift added afterwards.
    hub.Riwarderd_Items_Show(MenuGame_M::RewardsCommand::Close);
    EXPECT_EQ(rowsAfter(1s), 0);
    hub.AddRiwarderd_Items({"gift", {}});
    EXPECT_EQ(rowsAfter(2s), 1);
}

TEST(Garage, ReopeningCancelsAClose) {
    Garage garage;
    AllMenuAnimation_M& navigator = *garage.hub().AllMenuAnimM_Script;
    // Closes a menu, opens it again a tenth of a second into the slide and expects its button back
    // in the same place. A close that was not cancelled would move or hide it later. The final
    // close shows that the menu can still be closed normally.
    const auto reopen = [&](auto open, auto close, const std::string& button) {
        open();
        garage.game.runFor(1s);
        const Vec2 place = play::pointToTap(button);
        close();
        garage.game.runFor(0.1s);
        open();
        garage.game.runFor(1s);
        EXPECT_EQ(play::pointToTap(button), place);
        close();
        garage.game.runFor(1s);
        EXPECT_FALSE(findTarget(button));
    };
    reopen([&] { navigator.OpenMenu(menus::myCars); }, [&] { navigator.CloseMenu(menus::myCars); }, "restyle");
    reopen([&] { navigator.CarsNewSlotPopup_AnimOpen(); }, [&] { navigator.CarsNewSlotPopup_AnimClose(); },
           "newSlot/panel/buttons/buy");
}

TEST(Garage, AnElementRestsAtItsTablesPlaceAndSlidesToWhereverTheTableMovesIt) {
    Garage garage;
    using M = AllMenuAnimation_M;
    M& manager = *garage.hub().AllMenuAnimM_Script;
    // Each row joins an element to its entry in the table of places and to the calls that open and
    // close its menu.
    const TableSlide<M, GarageMenuPlaces> slides[] = {
        {&M::StartUI_Btn, &GarageMenuPlaces::start, &M::GeneralUI_AnimOpen, &M::GeneralUI_AnimClose},
        {&M::Shop_TestDrive_Btn, &GarageMenuPlaces::carShopTestDrive, &M::CarsShopUI_AnimOpen,
         &M::CarsShopUI_AnimClose},
        {&M::MyCars_CarsSorting, &GarageMenuPlaces::myCarsSorting, &M::MyCarsUI_AnimOpen, &M::MyCarsUI_AnimClose},
    };
    for (const auto& slide : slides) expectSlidesByTable(garage.game, manager, manager.places, slide);
}

TEST(Garage, AnElementKeepsTheCoordinateThatItsTableLeavesToItsBuilder) {
    Garage garage;
    AllMenuAnimation_M& manager = *garage.hub().AllMenuAnimM_Script;
    GarageMenuPlaces& places = manager.places;
    Rect& tabs = *manager.CustomizeTabs_Menu;  // Its table gives the x alone.
    Rect& pages = *manager.CustomizeMenus;     // Its table gives the y alone.
    // Noted before anything moves, as these are the coordinates that the slides must leave alone.
    const float tabsY = tabs.position().y, pagesX = pages.position().x;
    EXPECT_EQ(tabs.position().x, places.customizeTabs.shown.x) << "the builder rests it at the table's x";
    EXPECT_EQ(pages.position().y, places.customizeMenus.shown.y) << "the builder rests it at the table's y";

    // The table is changed after the garage has been built, so the slides reach the new places
    // only if they read the table when they run.
    places.customizeTabs.hidden.x -= 40;
    places.customizeMenus.shown.y += 12;
    manager.CustomizeCarsUI_AnimOpen();
    garage.game.runFor(1s);
    EXPECT_EQ(tabs.position(), Vec2(places.customizeTabs.shown.x, tabsY));
    EXPECT_EQ(pages.position(), Vec2(pagesX, places.customizeMenus.shown.y));
    manager.CustomizeCarsUI_AnimClose();
    garage.game.runFor(1s);
    EXPECT_EQ(tabs.position(), Vec2(places.customizeTabs.hidden.x, tabsY));
    EXPECT_EQ(pages.position(), Vec2(pagesX, places.customizeMenus.hidden.y));
}

/// A bare navigator with three menus and the back button.
struct Navigator : Stage {
    // The rows give a menu, its caption and the menu to go back to. The shop has two rows on
    // purpose, with different captions, to show that both are followed and that the later one has
    // the last word.
    Navigator() {
        back.addChild("caption").add<Label>();
        navigator.BackMenuBtn = back.add<Rect>();
        navigator.GeneralUI = menu("general");
        navigator.MyCars = menu("myCars");
        navigator.ShopUI = menu("shop");
        navigator.LevelsUI = menu("levels");
        navigator.ListOfUIMenu = {{menus::myCars, "cars", menus::general},
                                  {menus::general, "garage", ""},
                                  {menus::shop, "shop", menus::general},
                                  {menus::shop, "store", menus::myCars}};
    }
    // Menus start hidden, so one that is shown later must have been opened by the navigator.
    Node& menu(std::string name) const {
        Node& node = canvas.addChild(std::move(name));
        node.hide();
        return node;
    }
    std::string caption() const { return back.findBelow<Label>()->text(); }

    // Declared before the navigator, so the tweens exist before it is made and are destroyed after
    // it.
    Tweens tweens;
    AllMenuAnimation_M& navigator = canvas.add<AllMenuAnimation_M>();
    Node& back = canvas.addChild("back");
};

TEST_F(Navigator, FollowsEveryRowOfItsTableInOrder) {
    navigator.OpenMenu(menus::shop);
    runFor(1s);
    EXPECT_EQ(navigator.CurrentMenuID, menus::shop);
    EXPECT_EQ(caption(), "store");
    EXPECT_TRUE(back.isShown());
    EXPECT_TRUE(navigator.ShopUI->isShown());

    // A menu that the table does not have closes the first row's, and opens the menu that row goes back to.
    navigator.OpenMenu(menus::myCars);
    runFor(1s);
    navigator.CloseMenu("nowhere");
    runFor(1s);
    EXPECT_EQ(navigator.CurrentMenuID, menus::general);
    EXPECT_EQ(caption(), "garage");
    // The general menu has nothing to go back to, so the back button goes away.
    EXPECT_FALSE(back.isShown());
    EXPECT_FALSE(navigator.MyCars->isShown());
    EXPECT_TRUE(navigator.GeneralUI->isShown());

    // Opening a menu that has no row changes nothing. The levels are then shown by a call of their
    // own, which leaves the current menu as it was.
    navigator.OpenMenu("nowhere");
    navigator.SelectLevelsUI_AnimOpen(LevelsPage{7});
    runFor(1s);
    EXPECT_EQ(navigator.CurrentMenuID, menus::general);
    EXPECT_TRUE(navigator.LevelsUI->isShown());
}

TEST(Garage, ControlsWithNothingBehindThemSayTheyAreComingSoon) {
    // The menu to open first, or an empty text when the control is already there as the garage
    // opens.
    const struct {
        const char *menu, *control;
    } cases[] = {
        {"", "achievements"}, {"", "daily"}, {"", "wheel"}, {"carShop", "dealer/sort"}, {"myCars", "ownCars/sort"}};
    for (const auto& [menu, control] : cases) {
        SCOPED_TRACE(control);
        ScriptedGarage garage;
        if (*menu) garage.play(fmt::format("tap {}\nwait 1", menu));
        // Remembered so that the tap can be shown to have changed no menu; the control must stay
        // visible as well.
        const std::string shown = world().find<MenuGame_M>()->AllMenuAnimM_Script->CurrentMenuID;
        garage.play(fmt::format("tap {0}\nwait 0.5\nexpect text toast به‌زودی!\nexpect visible {0}", control));
        EXPECT_EQ(world().find<MenuGame_M>()->AllMenuAnimM_Script->CurrentMenuID, shown);
    }
}

/// Where a part of a shown value change lies on the screen.
Box partOf(const std::string& change, const std::string& part) {
    // A part that is not visible gives an empty box, which callers have to rule out before they
    // compare positions.
    const std::vector<VisibleElement> shown = play::visibleParts(change + "/" + part);
    return shown.empty() ? Box{} : shown.front().box;
}

TEST(Garage, EveryValueBeforeAndAfterAnUpgradeReadsFromTheRight) {
    // These values give the owned car an engine upgrade, so that its figure has both a before and
    // an after to show.
    ScriptedGarage garage(
        "set IsCarLevelUpgradedGonjeshk0Engine0 int 2\nset CarUpgradeLevelGonjeshk0Engine int 1\n"
        "set CarUpgradeDarsadGonjeshk0Engine float 4");
    // The same engine value is shown in three places. The last needs no tap, since it is on the
    // screen that the second one opened.
    const struct {
        std::string opens, change;
    } places[] = {{"myCars", "ownCars/info/stats/Engine/line/value"},
                  {"equip", "equipment/infoRoom/info/stats/Engine/line/value"},
                  {"", "equipment/upgrades/summary/values/value"}};
    for (const auto& place : places) {
        if (!place.opens.empty()) garage.play(fmt::format("tap {}\nwait 1", place.opens));
        const Box before = partOf(place.change, "before"), arrow = partOf(place.change, "change/arrow"),
                  after = partOf(place.change, "change/after");
        ASSERT_FALSE(after.isEmpty()) << place.change;
        // The first to be read, at the right, is the value as it is; the arrow leads on to the left.
        EXPECT_LE(arrow.max.x, before.min.x) << place.change;
        EXPECT_LE(after.max.x, arrow.min.x) << place.change;
        // The number at the start of each text is compared, and an upgrade has to raise it.
        EXPECT_GT(std::stof(findTarget(place.change + "/change/after")->get<Label>()->text()),
                  std::stof(findTarget(place.change + "/before")->get<Label>()->text()))
            << place.change;
    }
    // What is for sale has no upgrades.
    garage.play(
        "press Escape\nwait 1\ntap carShop\nwait 1\nexpect visible Engine/line/value/before\n"
        "expect hidden Engine/line/value/change");
}

TEST(Garage, TimesShowHundredthsBelowAnHour) {
    // The three fields change their meaning at one hour: 59.5 seconds read as minutes, seconds and
    // hundredths, while 3725 seconds read as 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(MenuGame_M::TimerShowToST(59.5f), "00:59:50");
    EXPECT_EQ(MenuGame_M::TimerShowToST(3725), "01:02:05");
}

}  // namespace
}  // namespace qv::test
