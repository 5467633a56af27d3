/*
 * Plays the garage's profile, car count, tyre shop, slide show, shortcuts and status bar as a
 * player would, and compares what is shown with what is saved. Each test builds its own
 * ScriptedGarage, whose optional text sets the saved keys that the test starts from. Taps, waits
 * and simple expectations go through play() as lines of script, while the direct checks look into
 * the same running game through prefs(), world() and the scripted device. The waits matter,
 * because popups, adverts and slides move on only as the game's time passes.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "foundation/keys.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/texts.h"
#include "garage/hub/menu_game_m.h"
#include "garage/levels/menu_levels_m.h"
#include "garage/profile/profile_scroll_snap.h"
#include "garage/profile/shop_slide_show.h"
#include "garage/profile/status_bar.h"
#include "garage/shop/menu_shop_m.h"
#include "support/racer_name.h"
#include "support/scripted_garage.h"

namespace qv::test {
namespace {

using testing::MatchesRegex;

TEST(Profile, IsMadeUpOnceAndItsIdCanBeCopied) {
    ScriptedGarage menu;
    // Copied before the restart below, so that the later checks compare against the first run's
    // name and id. Had either been made up again, the label or the clipboard would differ.
    const std::string name = prefs().get(keys::playerName), id = prefs().get(keys::privateId);
    EXPECT_THAT(name, MatchesRegex("Player[0-9]{6}"));
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    menu.play("restart\nuntil scene 1_MenuNew\nwait 1\nexpect key CurrentProfile_Id 0\nexpect text playerName " + name);
    menu.play("tap profile\nwait 1\nexpect tidy\ntap id/copy");
    EXPECT_EQ(menu.script.game().device().clipboard, id);
}

TEST(Profile, TheLongestNameThatTheFieldTakesStillFitsTheMainScreensTile) {
    // Twenty of a very wide letter, so that the width of the text is tested and not just its
    // length.
    const std::string longest(20, 'W');
    ScriptedGarage menu("set PlayerName text " + longest);
    menu.play("wait 1\nexpect tidy\nexpect text playerName " + longest);
    expectReadablyCutShort(*play::findTarget("playerName")->get<Label>());
}

TEST(Profile, SavesOnlyAChangeThatHasANameAndForgetsAnAbandonedEdit) {
    ScriptedGarage menu("set PlayerName text A");
    menu.play("tap profile\nwait 1\ntap save");
    EXPECT_EQ(menu.toast(), texts::makeAChange.str());
    // One Backspace empties the one-letter name, which is a change but leaves no name, so a
    // different toast is expected from the one above.
    menu.play("tap name/edit\npress Backspace 0\ntap save");
    EXPECT_EQ(menu.toast(), texts::enterYourName.str());
    // Closing drops the emptied name. Saving only a new avatar must then succeed with the name
    // still A, and typing "rash" must continue from that A to give Arash.
    menu.play(R"(tap buttons/close
                 wait 1
                 tap profile
                 wait 1
                 tap avatar1
                 tap save
                 wait 1
                 expect hidden profilePopup
                 expect key CurrentProfile_Id 1
                 expect key PlayerName A
                 tap profile
                 wait 1
                 tap name/edit
                 type rash
                 tap save
                 expect key PlayerName Arash
                 expect key CurrentProfile_Id 1
                 expect text playerName Arash)");
}

TEST(Profile, TheCarouselSnapsToAnAvatarAndIgnoresOneThatIsNotThere) {
    // 99 lies outside the avatars 0 to 11, and the popup is expected to mark avatar 0 instead.
    ScriptedGarage menu("set CurrentProfile_Id int 99");
    menu.play("tap profile\nwait 1\nexpect visible avatar0/border\ndrag avatars 260 0\nwait 3");
    auto& carousel = *world().find<ProfileScrollSnap>();
    const int chosen = carousel.GetSelectedItemId();
    EXPECT_GT(chosen, 0);
    // Twelve avatars leave eleven equal gaps on a scrollbar from 0 to 1, so avatar 3 rests at 3 /
    // 11 = 0.273. The tolerance is far below the gap of 0.091, so a carousel stopped between two
    // avatars fails.
    EXPECT_NEAR(carousel.scrollbar->value(), chosen / 11.f, 0.011f);
    // One past the last avatar: it must be logged, and the border must stay on the avatar chosen
    // by the drag.
    carousel.SelectItem(12);
    menu.play(fmt::format("expect log invalid ID: 12. Valid range is 0-11\nexpect visible avatar{}/border", chosen));
}

TEST(Profile, TheCarCountFollowsEveryCarThatArrives) {
    ScriptedGarage garage("set envalR float 100000");
    MenuGame_M& hub = *world().find<MenuGame_M>();
    // The ways run in this order within one garage, and each adds to the cars of those before it.
    const std::pair<const char*, std::function<void()>> arrivals[] = {
        {"a purchase", [&] { garage.play("tap carShop\nwait 1\ntap dealer/info/buy\nwait 1"); }},
        {"a level's reward", [&] { hub.LevelsM_Script->grantRiward(SLevelRiwardType::Car, "Simorgh"); }},
        {"a bundle", [&] { hub.ShopM_Script->BundleRiwards("Bundle_Starter"); }},
    };
    // The chip hides behind the car shop, but it is already right when the shop closes.
    const Label& count = *hub.ProfileMyCarsInUI_Txt;
    EXPECT_EQ(count.text(), "1");
    // Starts from the one car already owned and counts up before each comparison, so the three
    // arrivals must show 2, 3 and 4.
    for (int owned = 1; const auto& [way, arrive] : arrivals) {
        arrive();
        EXPECT_EQ(count.text(), std::to_string(++owned)) << way;
    }
}

TEST(TireShop, CoinsBuyTyresOnlyBelowTheMaximum) {
    const struct {
        // A purchase costs 600 coins and adds two tyres, up to ten. With 9 tyres the full price
        // still goes for the single tyre that fits, 5000 to 4400; with 599 coins or with 10 tyres
        // nothing changes.
        int tires, coins, tiresAfter, coinsAfter;
    } cases[] = {{3, 600, 5, 0}, {3, 599, 3, 599}, {9, 5000, 10, 4400}, {10, 5000, 10, 5000}};
    for (const auto c : cases) {
        ScriptedGarage menu(fmt::format("set TireCount int {}\nset envalR float {}", c.tires, c.coins));
        menu.play("tap energy\nwait 1\nexpect tidy");
        menu.tapTwice("TireCoin/coins");
        menu.play(fmt::format("expect key TireCount {}\nexpect key envalR {}", c.tiresAfter, c.coinsAfter));
    }
}

TEST(TireShop, AnAdvertGivesOneTyreAndAPackEndsAllBuying) {
    ScriptedGarage menu("set TireCount int 3");
    // The tyre count must still be 3 just after the free offer is tapped, and 4 once the advert
    // has had its time. After the pack is bought, the counter shows a little under ten days.
    menu.play(R"(tap energy
                 wait 2
                 tap TireFree/free
                 expect key TireCount 3
                 wait 8
                 expect key TireCount 4
                 press Escape 0
                 wait 1
                 tap TirePack_H2/buy
                 wait 2
                 press Escape 0
                 wait 1
                 expect text counter/timer 9D:23:59
                 tap TireCoin/coins
                 expect key envalR 31500)");
    EXPECT_EQ(menu.toast(), texts::tiresUnlimitedNow.str());
    // With Infinity_Tires set, tapping the energy counter must not open the tyre shop at all.
    menu.play("press Escape 0\nwait 1\nset Infinity_Tires int 2\ntap energy\nwait 1\nexpect hidden tireShop");
}

TEST(SlideShow, TurnsEveryFiveSecondsAndOpensTheShopOnItsOffer) {
    ScriptedGarage menu;
    const auto& show = *world().find<ShopSlideShow>();
    // Waits for the moment of a turn, which fixes the phase of the slide show for the checks that
    // follow.
    ASSERT_TRUE(menu.script.game().runUntil([&] { return show.SlideShow_Slider->page() == 1; }));
    // Moves the checks to two seconds into a slide's five. They then fall about 2, 7 and 12
    // seconds after the turn, well away from the next one, where a frame more or less would change
    // the page.
    menu.play("wait 2");
    for (int page : {1, 2, 3}) {
        EXPECT_EQ(show.SlideShow_Slider->page(), page);
        menu.play("expect tidy\nwait 5");
    }
    menu.play("tap bundleSlide\nwait 1");
    EXPECT_EQ(show.shop->CurrentBundleItem, show.ListOfSlideShow_Input[0].CurrentItemsID);
    menu.play("press Escape 0\nwait 4\ntap coinSlide");
    EXPECT_EQ(show.shop->CurrentTabID, ShopTab::Coins);
}

TEST(Challenges, CardsAndShortcutsOpenTheirLinks) {
    ScriptedGarage().play(R"(tap toChat
                          expect log Link opened: https://chat.example.com/quvaro
                          tap toChannel
                          expect log Link opened: https://channel.example.com/quvaro
                          tap toPage
                          expect log Link opened: https://social.example.com/quvaro
                          tap toRating
                          wait 0.5
                          expect visible rating/panel
                          press Escape 0
                          wait 0.5
                          tap bar/gift
                          wait 0.5
                          expect visible form/code
                          press Escape 0
                          wait 0.5
                          tap challenges
                          wait 1
                          expect tidy
                          tap style/link
                          expect log Link opened: https://social.example.com/quvaro/style
                          press Escape 0
                          wait 1
                          expect hidden contests)");
}

TEST(Challenges, WithoutTheSettingsPanelTheShortcutsDoNothing) {
    ScriptedGarage menu;
    // The panel has to be gone before the scene is loaded again, so that the new hub sets up its
    // buttons without it.
    SettingMenu_M::Instance->node().destroy();
    menu.play("load 1_MenuNew\nuntil scene 1_MenuNew\nwait 1");
    // Looked up only after the load, since a hub found earlier would belong to the scene that was
    // replaced.
    const MenuGame_M& hub = *world().find<MenuGame_M>();
    for (const Ref<Button>& button : {hub.SettingBtn, hub.GiftBtn, hub.AppRateBtn, hub.InstagramBtn, hub.TelegramBtn})
        EXPECT_TRUE(button->clicked.empty());
    // The buttons have no handlers now, so the actions are called directly. Nothing is expected of
    // them except that they return without failing.
    hub.SettingUIBtnAction();
    hub.GiftUIBtnAction();
    hub.AppRateUIBtnAction();
    hub.InstagramUIBtnAction();
    hub.TelegramUIBtnAction();
    menu.play("tap toChat\ntap challenges\nwait 1\ntap contests/page\nwait 0.1");
}

TEST(StatusBar, FollowsTheDeviceAndKeepsTheLastBatteryLevelItKnew) {
    ScriptedGarage menu;
    const auto& status = *world().find<StatusBar>();
    EXPECT_EQ(status.WifiState_Imgs[0]->color(), StatusBar::online);
    menu.script.game().device().battery = 0.3f;
    // The wait lets the status bar see 0.3 before the level is taken away; without it there would
    // be no known level to keep.
    menu.play("network off\nwait 0.1");
    menu.script.game().device().battery.reset();
    menu.play("wait 0.1");
    // Exact equality is meant here: the bar shows the device's level unchanged, and keeps it once
    // the device reports none.
    EXPECT_EQ(status.BatteryFill->fill(), 0.3f);
    EXPECT_EQ(status.WifiState_Imgs[0]->color(), StatusBar::offline);
}

}  // namespace
}  // namespace qv::test
