/*
 * Runs the garage scene of a started game and checks what the shop, its cooldowns and its rewarded
 * adverts pay out. Tests call the managers through hub() and let game time pass with runFor().
 * They then read the wallet through gained(), the prefs, or the targets on screen. Most of the
 * cases are awkward ones: double taps, unknown ids, a stopped clock, a lost network and a scene
 * that ends early.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/ui/group.h"
#include "foundation/adverts/promotion_ads.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "garage/shop/cooldown_manager.h"
#include "garage/shop/menu_shop_m.h"
#include "garage/shop/rewarded_ads_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

using play::findTarget;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Shop : testing::Test {
    // The car has to be owned before start(). Both members are already built when this body runs,
    // so log is there to catch lines from the start of the game.
    Shop() {
        ownCar("Gonjeshk");
        game.start();
        game.settle();
        game.runFor(1s);
    }
    static MenuGame_M& hub() { return *world().find<MenuGame_M>(); }
    // The change in the balance since the first-run grant; spending would lower it just as rewards
    // raise it.
    static float gained() { return EncVal::GeVal() - EncVal::firstRunGrant; }

    play::Playtest game;
    CapturedLog log;
};

TEST_F(Shop, TwoQuickTapsTakeOnlyTheSelectedBundle) {
    hub().ShopM_Script->OnShop_SwitchTab_OpenItem(ShopTab::Bundles, "Bundle_Starter");
    game.runFor(1s);
    hub().ShopM_Script->Bundles_Manager(BundlesCommand::Buy);
    // No frame runs between the two calls. A second purchase would make it 30000 coins and two
    // copies.
    hub().ShopM_Script->Bundles_Manager(BundlesCommand::Buy);
    EXPECT_EQ(gained(), 15000);
    EXPECT_EQ(prefs().get(keys::ownedCopies("Parastu")), 1);
}

TEST_F(Shop, UnknownIdsGrantNothing) {
    MenuShop_M& shop = *hub().ShopM_Script;
    // Member pointers let one loop hand the same unknown id to four different grant methods.
    for (auto grant : {&MenuShop_M::BundleRiwards, &MenuShop_M::CoinRiwards, &MenuShop_M::SpecialsRiwards,
                       &MenuShop_M::FreeItemsRiwards})
        (shop.*grant)("Nothing");
    hub().RewardedAdsM_Script->RewardedAd_Collect("freecoin");
    game.runFor(1s);
    EXPECT_EQ(gained(), 0);
    EXPECT_FALSE(findTarget("rewards"));
}

TEST_F(Shop, TheDataCheckNamesAFaultyBundle) {
    const auto bundle = [](std::string_view id, std::string_view car) {
        return fmt::format(
            "[[bundle]]\nid = '{}'\ntitle = ''\npicture = 'pictures/coin.svg'\nprice = 1\n"
            "rewards = [{{ car = '{}' }}]\n",
            id, car);
    };
    const std::string sound = bundle("Bundle_Ghazal", "Ghazal");
    const struct {
        // Each fault stands alone: the id Other names no car, so only the car Nobody is wrong
        // there, while an id such as Bundle_Ghazal must hold the car it names.
        std::string file, fault;
    } cases[] = {{sound + bundle("Other", "Nobody"), "is not a car"},
                 {sound + sound, "is used twice"},
                 {bundle("Bundle_Ghazal", "Homa"), "holds the car Ghazal"},
                 {"", "bundle"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { readBundles(Data::parse(c.file, "bundles.toml"), hub().ListOfAllCars); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(c.fault)));
}

TEST_F(Shop, CooldownsWhoseIdsHoldEachOtherStayApart) {
    std::vector<std::string> ended;
    const auto note = [&](const std::string& id) { ended.push_back(id); };
    // Gift1 is the beginning of Gift12, so looking keys up by a partial match would mix the two.
    // The extra 30 s keep the minutes at 07 during the 4 s run below.
    hub().CooldownM_Script->StartCooldown("Gift12", 27h + 7min + 30s);
    hub().CooldownM_Script->StartCooldown("Gift1", 1s, {}, note);
    // Starting a running cooldown again must leave one key and one call of note, not two.
    hub().CooldownM_Script->StartCooldown("Gift1", 2s, {}, note);
    EXPECT_THAT(CooldownManager::GetAllCooldownKeys(), ElementsAre("Cooldown_Gift12", "Cooldown_Gift1"));
    game.runFor(4s);
    EXPECT_THAT(ended, ElementsAre("Gift1"));
    EXPECT_THAT(CooldownManager::GetAllCooldownKeys(), ElementsAre("Cooldown_Gift12"));
    // About 27 h 7 min are left, shown as 1 day, 3 hours and 7 minutes. An id without a cooldown
    // gives zeros instead of failing.
    EXPECT_EQ(CooldownManager::GetFormattedRemainingTime("Gift12"), "1D:03:07");
    EXPECT_EQ(CooldownManager::GetFormattedRemainingTime("Gift1"), "00:00:00");

    game.restart();
    game.settle();
    // 28 h is past the 27 h 7 min of Gift12, which was started before the restart, so its end has
    // to come from the prefs.
    Clock::current().jump(28h);
    game.runFor(2s);
    EXPECT_FALSE(prefs().has(keys::cooldownEnd("Gift12")));
    EXPECT_TRUE(CooldownManager::GetAllCooldownKeys().empty());
}

TEST_F(Shop, AnAdvertPlaysAndPaysWhileGameTimeIsStopped) {
    world().timeScale = 0;
    hub().RewardedAdsM_Script->Show_RewardedAd(freeItems::coins);
    // Stops half a second before the end, where nothing may be paid yet; the next second crosses
    // it. The picture at full alpha shows that the advert moves on although timeScale is 0.
    game.runFor(PromotionAds::length - 0.5s);
    EXPECT_EQ(findTarget("promotion/mountain")->get<Group>()->alpha(), 1);
    EXPECT_EQ(gained(), 0);
    game.runFor(1s);
    EXPECT_EQ(gained(), 1000);
}

TEST_F(Shop, AnAdvertThatFailsToLoadFreesTheScreenAndComesLater) {
    RewardedAds_Manager& adverts = *hub().RewardedAdsM_Script;
    adverts.Show_RewardedAd(freeItems::coins);
    game.press(play::pointToTap("promotion/skip"));
    adverts.ShowAd();
    EXPECT_TRUE(findTarget("advertLoading"));
    // The network goes away while the loading screen is already up. Ten seconds later that screen
    // must be gone, with exactly one line logged for the failure.
    game.device().online = false;
    game.runFor(10s);
    EXPECT_FALSE(findTarget("advertLoading"));
    EXPECT_THAT(log.lines, Contains("placement: " + adverts.Riward_AdID + " error: no network").Times(1));

    game.device().online = true;
    game.runFor(1s);
    adverts.ShowAd();
    EXPECT_TRUE(findTarget("promotion"));
}

TEST_F(Shop, AnAdvertEndsUnpaidWithItsScene) {
    hub().RewardedAdsM_Script->Show_RewardedAd(freeItems::coins);
    game.load(world().sceneName());
    game.settle();
    EXPECT_FALSE(findTarget("promotion"));
    game.runFor(PromotionAds::length);
    EXPECT_EQ(gained(), 0);
    // A second advert must start, which shows that the interrupted one left nothing behind that
    // blocks it.
    hub().RewardedAdsM_Script->Show_RewardedAd(freeItems::coins);
    EXPECT_TRUE(findTarget("promotion"));
}

}  // namespace
}  // namespace qv::test
