/*
 * Checks the shop's boxes and card offers, from the random draw up to a bought card working in a
 * drive. The draw is tested directly on the catalogue; the rest goes through Shop, which plays
 * script lines on a profile and opens the shop at one tab. Most checks compare coins, counted card
 * copies and saved keys, often after a restart, so that only what was really saved counts.
 */
#include <gmock/gmock.h>

#include <iostream>
#include <set>
#include <sstream>

#include "foundation/wallet/enc_val.h"
#include "garage/shop/card_draw.h"
#include "garage/shop/menu_shop_m.h"
#include "play/script.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

/// The shop, open at a tab, after `setUp` has been played on the profile.
struct Shop {
    explicit Shop(ShopTab tab, const std::string& setUp = {}) : tab(tab) {
        ownCar("Gonjeshk");
        // The set-up lines run before the start, so the game meets them as values saved earlier.
        play(setUp + "\nstart");
        enter();
    }
    void play(const std::string& lines) {
        std::istringstream stream(lines);
        script.run(stream);
    }
    void enter() {
        play("until scene 1_MenuNew\nwait 1");
        rules().OnShopOpenAndSwitch(tab);
        play("wait 1.5");
    }
    // The extra lines run before the restart. With "clock +86400" the new session begins a day
    // later.
    void restart(const std::string& meanwhile = {}) {
        play(meanwhile + "\nrestart");
        enter();
    }
    // Three taps: one on the shop's item and two on the box on the stage. Waiting until the
    // opening is hidden lets the caller open the next box at once.
    void open(const std::string& box) {
        play("tap " + box + "\nwait 1\ntap stage/box\nwait 3\ntap stage/box\nuntil hidden opening");
    }
    static MenuShop_M& rules() { return *world().find<MenuShop_M>(); }

    ShopTab tab;
    play::Script script{{}, std::cout};
};

int copiesOwned() {
    int copies = 0;
    for (const Card& card : cardCatalogue().cards) copies += card.owned();
    return copies;
}

TEST(CardDraw, GivesEachCardOfTheGroupOnceAndThenEnds) {
    RandomSource random(1);
    for (const CardsGroupType group : allCardGroups) {
        // Multisets, so that a card drawn twice makes them unequal. The loop hands the same list
        // to each draw and never adds to it: drawCard() itself must note what it gave, and return
        // null when the group is used up.
        std::multiset<const Card*> expected, cards;
        for (const Card& card : cardCatalogue().cards)
            if (card.group == group) expected.insert(&card);
        IdList drawn;
        for (int draw = 0; draw < 100; ++draw)
            if (const Card* card = drawCard(cardCatalogue(), group, drawn)) cards.insert(card);
        EXPECT_EQ(cards, expected);
    }
}

TEST(CardDraw, HalfAreAccessoriesAndOnlyAWholeIdRulesACardOut) {
    RandomSource random(1);
    int accessories = 0, plainNitro = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        // A fresh list for each draw, so every draw has the same odds. "Nos" is the beginning of
        // "NosRed"; matching by part of the id would rule it out as well, and plainNitro would
        // stay 0.
        IdList drawn{"NosRed"};
        const Card& card = *drawCard(cardCatalogue(), CardsGroupType::Bronze, drawn);
        accessories += !card.stat;
        plainNitro += card.id == "Nos";
    }
    // For 2000 even draws the standard deviation is about 22, so 80 leaves room for more than
    // three of them.
    EXPECT_NEAR(accessories, 1000, 80);
    EXPECT_GT(plainNitro, 100);
}

TEST(BoxesAndOffers, PaymentAndGoodsMatchAndAreSavedTogether) {
    const struct {
        ShopTab tab;
        std::string item, network;
        float coins, left;
        int copies;
    } cases[] = {
        {ShopTab::Boxes, "BoxItem.2", "on", 3999, 3999, 0},  {ShopTab::Boxes, "BoxItem.2", "on", 4000, 0, 11},
        {ShopTab::Boxes, "BoxItem.2", "on", 9000, 5000, 11}, {ShopTab::Boxes, "BoxItem.2", "off", 9000, 9000, 0},
        {ShopTab::Boxes, "BoxItem.5", "on", 10, 10, 26},     {ShopTab::Cards, "CardItem_2", "on", 1799, 1799, 0},
        {ShopTab::Cards, "CardItem_2", "on", 9000, 7200, 4}, {ShopTab::Cards, "CardItem_6", "on", 10, 10, 4},
        {ShopTab::Cards, "CardItem_6", "off", 10, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} coins, network {}", c.item, c.coins, c.network));
        Shop shop(c.tab, fmt::format("set envalR float {}\nnetwork {}", c.coins, c.network));
        const Vec2 button = play::pointToTap(c.item);
        // The second tap lands on the same spot at once and must not buy again: with 9000 coins
        // and a price of 4000, 5000 must be left and not 1000.
        for (int tap = 0; tap < 2; ++tap) shop.script.game().press(button);
        shop.restart();
        EXPECT_EQ(EncVal::GeVal(), c.left);
        EXPECT_EQ(copiesOwned(), c.copies);
    }
}

TEST(Boxes, ABoxThatInterruptsAnotherLosesNothingAndShowsItsOwnCards) {
    // How long after the first tap on the box the second box interrupts, so that the interruption
    // meets different moments of the opening.
    for (const double delay : {0.1, 1.0, 1.4, 3.0}) {
        Shop shop(ShopTab::Boxes);
        shop.play(fmt::format("tap BoxItem.3\nwait 1\ntap stage/box\nwait {}", delay));
        shop.rules().BoxesItemsRiwards("BoxItem.2");
        shop.rules().BoxesItemsRiwards("NoSuchBox");
        shop.play("wait 1\nexpect hidden stage/cards\ntap stage/box\nwait 3.5");
        EXPECT_EQ(std::ranges::distance(play::findTarget("stage/cards/list")->children()), 4);
        shop.play("press Escape 0\nuntil hidden opening\nexpect visible BoxItem.2");
        // 17 copies from the interrupted box and 11 from the one that took its place; the unknown
        // box adds nothing.
        EXPECT_EQ(copiesOwned(), 17 + 11);
    }
}

TEST(Boxes, ALimitedBoxRestsAcrossRestartsAndStillOpensAsAReward) {
    // Enough for four openings at 25,000. Three use up the box's limit, and the fourth tap must
    // leave the last 25,000 untouched. The reward then opens the box all the same, which makes 4 *
    // 23 copies.
    Shop shop(ShopTab::Boxes, "set envalR float 100000");
    for (int opening = 0; opening < 3; ++opening) shop.open("BoxItem.4");
    shop.play("expect text BoxItem.4/price/label 1D 23:59\ntap BoxItem.4\nexpect key envalR 25000");
    shop.rules().BoxesItemsRiwards("BoxItem.4");
    EXPECT_EQ(copiesOwned(), 4 * 23);

    // The rest lasts two days. After one the count is still 3; after the second the running game
    // itself clears the count and shows the price again.
    shop.restart("clock +86400");
    shop.play(R"(tap BoxItem.4
                 expect hidden opening
                 expect key BoxItem.4_collectCount 3
                 clock +86400
                 wait 1.1
                 expect key BoxItem.4_collectCount 0
                 expect key BoxItem.4_isCooldown 0
                 expect text BoxItem.4/price/label 25,000)");
    shop.open("BoxItem.5");
    shop.restart("clock +259200");
    shop.open("BoxItem.5");
}

TEST(Boxes, DamagedKeysLockNoBox) {
    // A rest whose end can't be read, and a count far above the limit: either could keep a box
    // shut for good if it were taken at its word.
    Shop shop(ShopTab::Boxes, R"(set BoxItem.4_isCooldown int 1
                                 set BoxItem.4_endTime text never
                                 set BoxItem.5_collectCount int 99)");
    shop.open("BoxItem.4");
    shop.open("BoxItem.5");
}

TEST(Boxes, ACardFromABoxGivesTheCarItsFeatureInFreeDrive) {
    Shop shop(ShopTab::Boxes, "set envalR float 400000");
    const Card& nitro = *cardCatalogue().find("Nos");
    // At 4000 coins a box, 400,000 pays for exactly the 100 openings that the loop allows. It
    // stops as soon as there are enough copies to install the card.
    for (int box = 0; box < 100 && nitro.owned() < nitro.installValue; ++box) shop.open("BoxItem.2");
    shop.play("press Escape 0");
    for (const auto target : {"myCars", "equip", "station2", "Nos", "selection/install", "buttons/confirm"})
        shop.play(fmt::format("wait 1\ntap {}", target));
    shop.restart();
    shop.play(R"(press Escape 0
                 wait 1
                 tap start
                 wait 1
                 tap modes/free_drive
                 until scene 2_GameNew
                 wait 1
                 expect log InstalledCard: Nos
                 hold nitro 1)");
}

TEST(CardOffers, StayForACycleAndAreThenDrawnAnew) {
    Shop shop(ShopTab::Cards);
    const IdList first = prefs().get(keys::offeredCards);
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 6u);
    shop.play("tap CardItem_3");
    EXPECT_EQ(cardCatalogue().find(first.at(2), CardsGroupType::Silver)->owned(), 3);

    // 172,000 s is 800 s short of the 48-hour cycle, so the offers and the taken mark must
    // survive. The second tap costs nothing: 31,500 - 4,500 = 27,000 is still there.
    shop.restart("clock +172000");
    shop.play("expect visible CardItem_3/body/card/taken\ntap CardItem_3\nexpect key envalR 27000");
    EXPECT_EQ(prefs().get(keys::offeredCards), first);

    shop.play("clock +800\nwait 1.1\nexpect hidden CardItem_3/body/card/taken\ntap CardItem_3");
    const IdList second = prefs().get(keys::offeredCards);
    EXPECT_THAT(second, testing::AllOf(testing::SizeIs(6), testing::Ne(first)));
    EXPECT_EQ(copiesOwned(), 6);

    // More than a hundred days, many cycles in one leap. The new end must be 48 hours from now and
    // not a cycle after the old end, which would lie in the past.
    shop.restart("clock +9000000");
    shop.play("expect key CardItemBuyedCardItem_3 absent");
    EXPECT_NE(prefs().get(keys::offeredCards), second);
    EXPECT_NEAR((prefs().get(keys::shopTimerEnd("AllCardItems")) - now()) / 1h, 48, 0.1);
}

TEST(CardOffers, ASlotWithoutAKnownCardIsRefusedAndALostTimerStartsAgain) {
    // Slot 1 is marked as loaded but has no card id, slot 2 names a card that the catalogue
    // doesn't have, and no timer is saved. Both taps must be refused without charge while the
    // timer starts anew.
    Shop shop(ShopTab::Cards, R"(set CardFirstTimer int 2
                                 set Cards_LoadedCardItem_1 int 2
                                 set Cards_LoadedCardItem_2 int 2
                                 set Card_CardItem_2_ItemID text Withdrawn)");
    shop.play(R"(expect visible CardItem_2/body/card/empty
                 tap CardItem_1
                 expect hidden promotion
                 tap CardItem_2
                 expect key envalR 31500
                 expect key CardItemBuyedCardItem_2 absent
                 expect key AllCardItems_isCooldown 1
                 expect tidy)");
    EXPECT_EQ(copiesOwned(), 0);
}

}  // namespace
}  // namespace qv::test
