#include <gmock/gmock.h>

#include "engine/ui/inspection.h"
#include "foundation/keys.h"
#include "legacy/menu/box_collect_dialog.h"
#include "legacy/menu/lavazemi_manager.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/shop_manager.h"
#include "legacy/menu/shop_timers.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

/// The older garage with its shop open, on a profile that `setUp` has written.
struct LegacyShop {
    explicit LegacyShop(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        game.start();
        ownCar("Gonjeshk");
        prefs().set(keys::legacy::giftBoxTaken, Flag::Yes);
        if (setUp) setUp();
        game.restart();
        game.settle();
        game.runFor(1s);
        tap("main/shop");
    }
    Shop_Manager& shop() const { return *world().find<Shop_Manager>(); }
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1.5s);
    }
    int cardsOwned() const {
        int sum = 0;
        for (const Lavazemi_CardClass& group : shop().ListOf_LavazemiCards)
            for (const Lavazemi_CardType& card : group._Lavazemi_Card)
                sum += prefs().get(keys::legacy::cardCount(card.IDName));
        return sum;
    }

    play::Playtest game;
};

TEST(LegacyShop, ADailyCardWithoutADrawIsRefusedAndCostsNothing) {
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>("Gone")}) {
        LegacyShop garage([&] {
            prefs().set(keys::legacyCoins, 5000);
            // This period's draw is done, but its cards were never stored.
            prefs().set(keys::legacy::dailyCardsDrawn, Flag::Yes);
            prefs().set(keys::legacy::timerEnd(legacyShopTimers::cards), now() + std::chrono::hours(5));
            prefs().set(keys::legacy::timerRunning(legacyShopTimers::cards), 1);
            for (const char* slot : {"CardItem.1", "CardItem.2", "CardItem.3"})
                if (stored) prefs().set(keys::legacy::dailyCardId(slot), *stored);
        });
        garage.tap("shop/panel/header/tabs/5.Cards");
        for (const char* slot : {"CardItem.1", "CardItem.2", "CardItem.3"}) {
            garage.tap(slot);
            EXPECT_FALSE(prefs().has(keys::legacy::dailyCardTaken(slot))) << slot;
        }
        EXPECT_EQ(prefs().get(keys::legacyCoins), 5000);
        EXPECT_EQ(garage.cardsOwned(), 0);
        EXPECT_FALSE(prefs().has(keys::legacy::cardCount(""))) << "no copies of a card without an id";
    }
}

TEST(LegacyShop, ABoxIsCreditedWithItsPriceSoQuittingBeforeOpeningLosesNothing) {
    LegacyShop garage([] { prefs().set(keys::legacyCoins, 10000); });
    garage.tap("shop/panel/header/tabs/4.Box");
    garage.tap("BoxItem.2");
    garage.tap("boxDialog/panel/buttons/buy");
    const int cards = garage.cardsOwned();
    EXPECT_EQ(cards, 5) << "two Bronze, then two and one Silver";
    EXPECT_EQ(prefs().get(keys::legacyCoins), 4000);

    garage.game.restart();
    garage.game.settle();
    EXPECT_EQ(garage.cardsOwned(), cards);
    EXPECT_EQ(prefs().get(keys::legacyCoins), 4000);
}

TEST(LegacyShop, AFreeBoxIsGivenWhenItsTimerHasEndedAndRefusedWhileItRuns) {
    LegacyShop garage;
    garage.tap("shop/panel/header/tabs/4.Box");
    garage.tap("BoxItem.1");
    garage.tap("boxDialog/panel/buttons/buy");
    EXPECT_EQ(garage.cardsOwned(), 3);
    garage.tap("boxOpening/open");
    garage.game.runFor(3s);
    garage.tap("boxOpening/collect");

    garage.tap("BoxItem.1");
    garage.tap("boxDialog/panel/buttons/buy");
    EXPECT_EQ(garage.cardsOwned(), 3) << "its timer runs";
    garage.tap("boxDialog/panel/buttons/close");

    Clock::current().jump(std::chrono::hours(4));
    garage.game.runFor(2s);
    garage.tap("BoxItem.1");
    garage.tap("boxDialog/panel/buttons/buy");
    EXPECT_EQ(garage.cardsOwned(), 6);
}

TEST(LegacyShop, TheCoinBoxAndTheCoinCardAskForNoMoreThanTheirPrice) {
    const struct {
        const char *tab, *item, *buy;
        int price;
    } items[] = {{"4.Box", "BoxItem.2", "boxDialog/panel/buttons/buy", 6000}, {"5.Cards", "CardItem.3", "", 3000}};
    for (const auto& item : items)
        for (const int coins : {item.price - 1, item.price}) {
            LegacyShop garage([&] { prefs().set(keys::legacyCoins, coins); });
            garage.tap(fmt::format("shop/panel/header/tabs/{}", item.tab));
            garage.tap(item.item);
            if (*item.buy) garage.tap(item.buy);
            const bool enough = coins >= item.price;
            EXPECT_EQ(prefs().get(keys::legacyCoins), enough ? 0 : coins) << item.item << " with " << coins;
            EXPECT_EQ(garage.cardsOwned() > 0, enough) << item.item << " with " << coins;
        }
}

TEST(LegacyShop, TheDailyCardsKeepTheirOfferUntilThePeriodEndsAndThenAreDrawnAgain) {
    LegacyShop garage;
    garage.tap("shop/panel/header/tabs/5.Cards");
    garage.tap("CardItem.1");
    ASSERT_EQ(prefs().get(keys::legacy::dailyCardTaken("CardItem.1")), Flag::Yes);
    const std::string offer = prefs().get(keys::legacy::dailyCardId("CardItem.2"));
    ASSERT_FALSE(offer.empty());

    garage.game.restart();
    garage.game.settle();
    garage.game.runFor(1s);
    garage.tap("main/shop");
    EXPECT_EQ(prefs().get(keys::legacy::dailyCardId("CardItem.2")), offer) << "one draw a period";
    EXPECT_EQ(prefs().get(keys::legacy::dailyCardTaken("CardItem.1")), Flag::Yes);

    Clock::current().jump(std::chrono::hours(24));
    garage.game.runFor(2s);
    EXPECT_FALSE(prefs().has(keys::legacy::dailyCardTaken("CardItem.1"))) << "a new period";
    EXPECT_FALSE(garage.shop().cardViews().front()->SoldOutObject->isShown());
    EXPECT_FALSE(garage.shop().ShopTimer_Script->IsTimerEnded(legacyShopTimers::cards)) << "the next one runs";
    const int owned = garage.cardsOwned();
    garage.tap("shop/panel/header/tabs/5.Cards");
    garage.tap("CardItem.1");
    EXPECT_EQ(garage.cardsOwned(), owned + 2);
}

TEST(LegacyShop, TheTeaserOffersABundleNotYetOwnedAndHidesWhenAllAre) {
    const std::vector<std::string> bundles = {"Bundle_Ghazal", "Bundle_Starter", "Bundle_Desert", "Bundle_Champion"};
    for (size_t owned = bundles.size() - 1; owned <= bundles.size(); ++owned) {
        LegacyShop garage([&] {
            for (size_t i = 0; i < owned; ++i) prefs().set(keys::bundleGranted(bundles[i]), Flag::Yes);
        });
        const BundleInUI_ItemType& teaser = *garage.shop().BundleInUI;
        EXPECT_EQ(teaser.node().isShown(), owned < bundles.size());
        if (owned < bundles.size()) {
            EXPECT_EQ(teaser.ItemID, bundles.back());
        }
    }
}

TEST(LegacyShop, TheIconsOfCoinPacksAndSpecialsFloatAndTheTeasersGlintsRunRoundItsCorners) {
    LegacyShop garage;
    Coin_ItemType& pack = *play::findTarget("CoinPack_2")->get<Coin_ItemType>();
    Specials_Item_Type& special = *play::findTarget("Unlimit.Fuel")->get<Specials_Item_Type>();
    const BundleInUI_ItemType& teaser = *garage.shop().BundleInUI;
    ASSERT_TRUE(teaser.Light1 && teaser.Light2);
    const Vec2 half = rectOf(teaser.node()).size() / 2.f;
    const Vec2 corners[] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};

    std::pair<float, float> packHeights{1e9f, -1e9f}, specialHeights = packHeights;
    std::vector<float> nearest(std::size(corners) * 2, 1e9f);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        garage.game.runFrame();
        for (auto [icon, heights] :
             {std::pair{pack.Icon.get(), &packHeights}, {special.ItemIcon.get(), &specialHeights}}) {
            const float y = icon->rect().localPosition().y;
            *heights = {std::min(heights->first, y), std::max(heights->second, y)};
        }
        for (size_t corner = 0; corner < std::size(corners); ++corner)
            for (int light = 0; light < 2; ++light) {
                const Vec2 at = (light == 0 ? teaser.Light1 : teaser.Light2)->position();
                float& best = nearest[corner * 2 + light];
                best = std::min(best, glm::length(at - corners[corner]));
            }
    }
    EXPECT_GT(packHeights.second - packHeights.first, 2);
    EXPECT_GT(specialHeights.second - specialHeights.first, 2);
    for (float distance : nearest) EXPECT_LT(distance, 2);
}

TEST(LegacyShop, AnOpenedBoxShowsEachCardOnItsGroupsOwnBackgroundAsTheCardMenuDoes) {
    LegacyShop garage;
    // Between them the two boxes hold all three groups.
    std::map<std::string, std::pair<Sprite, Color>> drawn;
    for (const char* box : {"BoxItem.3", "BoxItem.4"}) {
        garage.tap("shop/panel/header/tabs/4.Box");
        garage.tap(box);
        garage.tap("boxDialog/panel/buttons/buy");
        garage.tap("boxOpening/open");
        garage.game.runFor(3s);
        for (const Node& child : garage.shop().BoxCollectItems_Dialog->CollectCard_Parrent->children()) {
            const Box_CollectCardPrefab& view = *child.get<Box_CollectCardPrefab>();
            drawn[view.Card_ID] = {view.CardBg_Image->sprite(), view.CardBg_Image->color()};
        }
        garage.tap("boxOpening/collect");
    }
    ASSERT_EQ(drawn.size(), 7u);
    garage.tap("shop/panel/header/close");
    garage.tap("main/items/accessories");
    std::vector<Sprite> backgrounds;
    for (const Ref<LavazemiCardBtn_Input>& button : world().find<Lavazemi_Manager>()->cardButtons()) {
        const auto seen = drawn.find(button->Item_ID);
        if (seen == drawn.end()) continue;
        EXPECT_EQ(seen->second.first, button->CardBg_Image->sprite()) << button->Item_ID;
        EXPECT_EQ(seen->second.second, button->CardBg_Image->color()) << button->Item_ID;
        if (std::ranges::find(backgrounds, seen->second.first) == backgrounds.end())
            backgrounds.push_back(seen->second.first);
        drawn.erase(seen);
    }
    EXPECT_TRUE(drawn.empty()) << "every drawn card is in the menu";
    EXPECT_EQ(backgrounds.size(), 3u) << "bronze, silver and gold";
}

TEST(LegacyShop, EveryBoxDrawsACardForEachOfItsEntries) {
    LegacyShop garage;
    for (const BoxType& box : garage.shop().ListOfGameBoxes) {
        size_t entries = 0;
        for (const BoxGroupCollect& group : box.BoxGroup_Collect) entries += group.CardCount.size();
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Random random(seed);
            EXPECT_EQ(drawBoxCards(box.BoxGroup_Collect, garage.shop().ListOf_LavazemiCards, random).size(), entries)
                << box.Items_ID;
        }
    }
}

TEST(LegacyShop, APriceInMoneyNamesItsUnitAfterTheNumberWhereverItShows) {
    const struct {
        std::vector<std::string> taps;
        std::string number, unit;
    } cases[] = {
        {{}, "Bundle_Starter/price/label", "Bundle_Starter/price/unit"},
        {{"Bundle_Starter"}, "bundleDialog/panel/buttons/buy/label", "bundleDialog/panel/buttons/buy/unit"},
        {{"shop/panel/header/tabs/4.Box", "BoxItem.5"},
         "boxDialog/panel/buttons/buy/label",
         "boxDialog/panel/buttons/buy/paid"},
    };
    for (const auto& c : cases) {
        LegacyShop garage;
        for (const std::string& target : c.taps) garage.tap(target);
        const Node* number = play::findTarget(c.number);
        const Node* unit = play::findTarget(c.unit);
        ASSERT_TRUE(number && unit) << c.unit;
        Box numberBox, unitBox;
        for (const VisibleElement& part : visibleElements()) {
            if (part.node == number) numberBox = part.box;
            if (part.node == unit) unitBox = part.box;
        }
        ASSERT_FALSE(numberBox.isEmpty()) << c.number;
        ASSERT_FALSE(unitBox.isEmpty()) << c.unit;
        EXPECT_LE(unitBox.max.x, numberBox.min.x) << c.unit << ": read from the right, the unit follows the number";
        EXPECT_LT(std::abs(unitBox.center().y - numberBox.center().y), 2) << c.unit;
    }
}

}  // namespace
}  // namespace qv::test
