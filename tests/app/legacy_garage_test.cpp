#include <gmock/gmock.h>

#include "foundation/keys.h"
#include "legacy/menu/legacy_car_buttons.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

/// The older garage, on a profile that `setUp` has written.
struct LegacyGarage {
    explicit LegacyGarage(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        if (setUp) setUp();
        game.start();
        game.settle();
        game.runFor(1s);
    }
    Menu_GameManager& hub() const { return *world().find<Menu_GameManager>(); }
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }

    play::Playtest game;
};

TEST(LegacyGarage, TheCounterCountsInThirtyEqualStepsThenShowsTheBalance) {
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
        EXPECT_EQ(prefs().get(keys::legacyCoins), 1000 + (c.adding ? c.amount : -c.amount));
        std::vector<std::string> shown;
        for (int frame = 0; frame < 200; ++frame) {
            if (shown.empty() || shown.back() != counter.text()) shown.push_back(counter.text());
            garage.game.runFrame();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(LegacyGarage, MyCarsListsEachCopyThenTheFreeSlotsThenALockedOne) {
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
    EXPECT_FALSE(garage.hub().SelectCar_Btn->isShown());

    garage.tap("myCars/cars/content/Dorna0");
    EXPECT_TRUE(garage.hub().SelectCar_Btn->isShown()) << "another copy can be chosen";
    garage.tap("myCars/info/actions/select");
    EXPECT_EQ(prefs().get(keys::currentCar), "Dorna0");
    EXPECT_EQ(prefs().get(keys::currentCarPosId), 0);
}

TEST(LegacyGarage, TheShopArrowsStepOverTheHiddenCarAndStopAtTheEnds) {
    LegacyGarage garage([] { ownCar("Gonjeshk"); });
    Menu_GameManager& hub = garage.hub();
    garage.tap("carName");
    garage.tap("myCars/cars/content/empty0");
    EXPECT_EQ(hub.shownShopCar(), "Gonjeshk");
    EXPECT_FALSE(hub.Shop_PrevCar_Btn->isShown());
    for (int step = 0; step < 10; ++step) garage.tap("carShop/next");
    EXPECT_EQ(hub.shownShopCar(), "Yuz");
    EXPECT_FALSE(hub.Shop_NextCar_Btn->isShown()) << "the last car is not sold here";
    hub.NextAndPrevCars_Btn(LegacyArrowCommand::Next);
    EXPECT_EQ(hub.shownShopCar(), "Yuz");
    EXPECT_EQ(hub.CurrentCar_ListID, 10);
    garage.tap("carShop/previous");
    EXPECT_EQ(hub.shownShopCar(), "Ghazal");
    EXPECT_TRUE(hub.Shop_GoShop_Btn->isShown()) << "a car of a bundle is not sold for coins";
    EXPECT_FALSE(hub.Shop_BuyCar_Btn->isShown());
}

}  // namespace
}  // namespace qv::test
