/*
 * Works the customisation panel of the older garage through short scripts of taps, drags and
 * expectations, and checks the car's look, the coins, the stored keys and the last sound. Choosing
 * a part that the copy does not own only previews it; buying takes the coins and stores the part,
 * and leaving the tab or the panel drops what was not bought. The fixture always shows the second
 * of two copies, so keys that contain Gonjeshk1 belong to the car on show, while Gonjeshk0 shows
 * whether the other copy was left alone.
 */
#include <gmock/gmock.h>

#include <iostream>
#include <sstream>

#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "play/script.h"
#include "play/targets.h"
#include "support/car_look.h"
#include "support/last_effect.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

// One tab of the panel with the script lines that change something on it, the price of that change
// and the sound of buying it.
struct Change {
    std::string tab, taps;
    int price;  ///< Of parts.toml, which the test's car does not scale.
    std::string_view sound;
};
// The order matters: the position of an entry is also the index of its part in the list that
// look() returns. Together the prices come to 6900, so the fixture's 10000 coins pay for all of
// them in one run.
const Change changes[] = {
    {"bodyPaint", "drag hue 60 0\ndrag finish -30 0", 600, sfx::carPainting},
    {"rims", "tap rim4", 1200, sfx::carRimChange},
    {"suspension", "tap front/slider\ndrag rear/slider 60 0", 500, sfx::carSuspension},
    {"spoiler", "tap spoiler2", 800, sfx::carSpoiler},
    {"horn", "tap horn5", 800, sfx::itemPurchased},
    {"rimPaint", "drag saturation -90 0", 400, sfx::carPainting},
    {"camber", "drag front/slider -60 0\ndrag rear/slider -90 0", 400, sfx::carSuspension},
    {"plate", std::string("tap style3") + fillPlate, 500, sfx::carSuspension},
    {"windowTint", "drag hue -50 0\ndrag finish 30 0", 300, sfx::carPainting},
    {"frontLights", "tap frontLight1", 400, sfx::carSpoiler},
    {"rearLights", "tap rearLight4", 1000, sfx::carSpoiler},
};

/// The older garage on the second of two copies, with the customisation panel open.
struct LegacyCustomising {
    // The set-up lines are put in ahead of "start", so the game finds them in the profile when it
    // loads. Two copies are owned and the one with index 1 is current.
    explicit LegacyCustomising(int coins = 10000, const std::string& setUp = {})
        : script({.game{.legacy = true}}, std::cout) {
        ownCar("Gonjeshk");
        play(fmt::format(R"(set MyCarsGonjeshk int 2
                            set MyCurrentCar text Gonjeshk1
                            set MyCurrentCar_PosId int 1
                            set QvCoin int {}
                            {}
                            start
                            until scene 1_Menu
                            wait 1
                            tap main/items/customize
                            wait 1)",
                         coins, setUp));
    }
    void play(const std::string& lines) {
        std::istringstream stream(lines);
        script.run(stream);
    }
    Menu_GameManager& hub() const { return *world().find<Menu_GameManager>(); }
    // Needs a car on show, as the pointer is dereferenced unchecked; the test without a car goes
    // to the hub directly instead.
    CarDB_Input& car() const { return *hub().Current_Car; }
    std::vector<std::string> look() const { return lookOf(car()); }
    int coins() const { return prefs().get(keys::legacyCoins); }
    /// Within two frames.
    void tapTwice(const std::string& target) {
        // The point is worked out once, before the first press: the button may be hidden after it,
        // and the second press must still land on the same spot.
        const Vec2 point = play::pointToTap(target);
        script.game().press(point);
        script.game().press(point);
    }
    std::string toast() const {
        // The target is missing while no toast is up, which reads as an empty text.
        Node* title = play::findTarget("toasts/toast/title");
        return title ? title->get<Label>()->text() : "";
    }

    play::Script script;
};

TEST(LegacyCustomise, EachTabChargesItsPriceOnceAndTheCopyKeepsItsPurchase) {
    LegacyCustomising panel;
    const auto factory = panel.look();
    // Grows by one bought part with each round, so every comparison also proves that the parts
    // bought earlier are still on the car.
    auto wanted = factory;
    for (int tab = 0; const Change& change : changes) {
        SCOPED_TRACE(change.tab);
        const int coins = panel.coins();
        // The buy button has to be hidden when a tab opens, because nothing has been changed on it
        // yet.
        panel.play(fmt::format("tap tabs/{}\nexpect hidden menus/customise/buy\n{}\nwait 1\nexpect tidy", change.tab,
                               change.taps));
        // Only this tab's entry is taken over from the preview. If the change had touched another
        // part too, the comparison after the purchase would fail.
        wanted[tab] = panel.look()[tab];
        EXPECT_NE(wanted[tab], factory[tab]);
        // The second press comes before the panel has had time to settle, and the price must still
        // be taken only once.
        panel.tapTwice("customise/buy");
        EXPECT_EQ(coins - panel.coins(), change.price);
        EXPECT_EQ(lastEffect(), change.sound);
        EXPECT_EQ(panel.look(), wanted);
        ++tab;
    }
    panel.play("tap customise/back\nwait 1\nexpect hidden menus/customise");
    EXPECT_EQ(panel.look(), wanted);
    // After a restart the look can come only from what was stored, not from the car that was in
    // the scene.
    panel.play("restart\nuntil scene 1_Menu\nwait 1");
    EXPECT_EQ(panel.look(), wanted);
    panel.play("tap main/items/myCars\nwait 1\ntap Gonjeshk0\nwait 0.5");
    EXPECT_EQ(panel.look(), factory) << "the other copy";
}

TEST(LegacyCustomise, APreviewThatIsNotBoughtLastsOnlyUntilItsTabOrThePanelIsLeft) {
    // One coin less than the cheapest change, the window tint at 300, so each purchase in the
    // table is refused.
    LegacyCustomising panel(299);
    const auto factory = panel.look();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.tab);
        panel.play(fmt::format("tap tabs/{}", change.tab));
        // Opening the next tab has already undone the preview that the refusal in the round before
        // left on the car.
        EXPECT_EQ(panel.look(), factory);
        panel.play(change.taps + "\ntap customise/buy\nexpect key QvCoin 299");
        EXPECT_EQ(panel.toast(), texts::legacy::notEnoughCoinsToCustomise.str());
        EXPECT_EQ(lastEffect(), sfx::notification);
        EXPECT_NE(panel.look(), factory) << "a refusal leaves the preview on the car";
    }
    panel.play("press Escape 0\nwait 1\nexpect hidden menus/customise");
    EXPECT_EQ(panel.look(), factory);
}

TEST(LegacyCustomise, TheExactPriceIsEnough) {
    // Body paint costs 600: with 599 coins nothing is taken, and with 600 the purchase goes
    // through and leaves 0.
    for (const auto& [coins, bought] : {std::pair{599, false}, {600, true}}) {
        LegacyCustomising panel(coins);
        panel.play("drag hue 60 0\ntap customise/buy");
        EXPECT_EQ(panel.coins(), bought ? 0 : coins);
        // The copy's stored colour starts out as that of the shop's material, so the two differ
        // only once paint has been bought.
        const bool isFactory = GetColor(keys::carBodyColor({"Gonjeshk", 1})) == panel.car().Car_ShopMaterial->color;
        EXPECT_EQ(isFactory, !bought);
    }
}

TEST(LegacyCustomise, APartThatTheCopyOwnsIsFittedFreeAndAtOnce) {
    LegacyCustomising panel;
    // Rim 1 is paid for once, which takes 10000 to 9400. After that, rims 0 and 1 are stored as
    // soon as they are tapped, without the buy button, while rim 2 is only previewed and leaves
    // the stored index at 0. The last key ends in the copy and then the rim, so 01 is rim 1 of
    // copy 0, which must not be marked as bought.
    panel.play(R"(tap tabs/rims
                  tap rim1
                  expect text customise/buy/price 600
                  tap customise/buy
                  expect key QvCoin 9400
                  expect key _CarRimGonjeshk1 1
                  tap rim0
                  expect hidden menus/customise/buy
                  expect key _CarRimGonjeshk1 0
                  tap rim2
                  expect visible customise/buy
                  expect text customise/buy/price 800
                  expect key _CarRimGonjeshk1 0
                  tap rim1
                  expect hidden menus/customise/buy
                  expect key _CarRimGonjeshk1 1
                  expect key QvCoin 9400
                  expect key _CarRimIsBuyedGonjeshk01 absent)");
    EXPECT_EQ(panel.car().CurrentRimActiveID, 1);
    // The lock goes by ownership, not by what is fitted: rim 1 is open after its purchase, rim 2
    // still locked although it was previewed.
    EXPECT_FALSE(panel.hub().customise.MyAllRimsBtn_List[1]->IsLocked);
    EXPECT_TRUE(panel.hub().customise.MyAllRimsBtn_List[2]->IsLocked);
    EXPECT_TRUE(panel.hub().customise.MyAllRimsBtn_List[1]->ActiveIcon->isShown()) << "the saved rim";
}

TEST(LegacyCustomise, TabsAndPartsSoundAsTheyAreChosenAndAHornIsHeard) {
    LegacyCustomising panel;
    // A horn and a plate style make no click of their own, so the tab's is the last effect.
    const std::pair<std::string, std::string_view> taps[] = {
        {"tabs/rims", sfx::buttonClick},          {"rim3", sfx::selectItemClick},
        {"tabs/horn", sfx::buttonClick},          {"horn2", sfx::buttonClick},
        {"tabs/frontLights", sfx::buttonClick},   {"frontLight2", sfx::selectItemClick},
        {"tabs/plate", sfx::buttonClick},         {"style2", sfx::buttonClick},
        {"customise/back", sfx::buttonClickBack},
    };
    for (const auto& [target, sound] : taps) {
        panel.play("tap " + target);
        EXPECT_EQ(lastEffect(), sound) << target;
        if (target == "horn2") {
            // The horn plays on a source of its own, which is why the last effect is still the
            // click of the tab.
            EXPECT_EQ(panel.hub().customise.Horn_SoundAS->clip(), panel.car().Horn_Input[2])
                << "the horn is heard, with no click";
            EXPECT_TRUE(panel.hub().customise.Horn_SoundAS->isPlaying());
        }
    }
}

TEST(LegacyCustomise, ACopyWithNoLookIsGivenTheFactoryLookAndItsStockPartsAtTheStart) {
    // The fixture stores no look for this copy, so whatever is found below was written by the game
    // at its start.
    LegacyCustomising panel;
    const CarDB_Input& car = panel.car();
    const CarCopy copy{"Gonjeshk", 1};
    EXPECT_EQ(GetColor(keys::carBodyColor(copy)), car.Car_ShopMaterial->color);
    EXPECT_EQ(prefs().find(keys::carBodyReflection(copy)), car.Car_ShopMaterial->reflection);
    EXPECT_EQ(GetColor(keys::carRimColor(copy)), car.CarRim_ShopMaterial->color);
    EXPECT_EQ(GetColor(keys::carWindowColor(copy)), car.CarWindow_ShopMaterial->color);
    // Both axles start with a suspension of 0.25 and no camber.
    const std::pair<PrefKey<float>, float> axles[] = {{keys::carFrontSuspension(copy), 0.25f},
                                                      {keys::carRearSuspension(copy), 0.25f},
                                                      {keys::carFrontCamber(copy), 0},
                                                      {keys::carRearCamber(copy), 0}};
    for (const auto& [key, value] : axles) EXPECT_EQ(prefs().find(key), value) << key.name;
    // Part 0 of each list is the stock part. It is stored both as fitted and as bought, so that a
    // player can go back to it without paying.
    for (const keys::CarPart& part :
         {keys::carRim, keys::carSpoiler, keys::carHorn, keys::carFrontLight, keys::carRearLight}) {
        SCOPED_TRACE(part.prefix);
        EXPECT_EQ(prefs().find(part.fitted(copy)), 0);
        EXPECT_EQ(prefs().find(part.bought(copy, 0)), Flag::Yes);
    }
    EXPECT_EQ(prefs().find(keys::carPlate(copy)), 0);
    EXPECT_FALSE(prefs().has(keys::carPlate2Num(copy))) << "the factory number is not stored";
}

TEST(LegacyCustomise, AStoredIndexOutsideItsListReadsAsTheStockPart) {
    // Covers values below the list, far above it and just past its end: horn5 is a horn that can
    // be bought, so 6 is the first index with no horn behind it.
    LegacyCustomising panel(10000, R"(set _CarRimGonjeshk1 int 99
                                      set _CarSpoilerGonjeshk1 int -2
                                      set _CarHornGonjeshk1 int 6
                                      set _CarFrontLightGonjeshk1 int 5
                                      set _CarRearLightGonjeshk1 int 1000
                                      set _CarPlateGonjeshk1 int 42)");
    const CarDB_Input& car = panel.car();
    for (const int shown : {car.CurrentRimActiveID, car.CurrentSpoilerActiveID, car.CurrentHornActiveID,
                            car.Current_FLight_ActiveID, car.Current_RLight_ActiveID, car.CurrentPlateActiveID})
        EXPECT_EQ(shown, 0);
    // The stored values themselves are put back to 0, not just read as 0. The stock part then
    // counts as the saved one, so neither tab offers anything for sale.
    panel.play(R"(expect key _CarRimGonjeshk1 0
                  expect key _CarSpoilerGonjeshk1 0
                  expect key _CarHornGonjeshk1 0
                  expect key _CarFrontLightGonjeshk1 0
                  expect key _CarRearLightGonjeshk1 0
                  expect key _CarPlateGonjeshk1 0
                  tap tabs/horn
                  expect hidden menus/customise/buy
                  expect visible horn0/saved
                  tap tabs/plate
                  expect hidden menus/customise/buy)");
}

TEST(LegacyCustomise, APlateNeedsItsFourFieldsAndItsNumberIsBoughtWithIt) {
    LegacyCustomising panel;
    // With its fields still empty, the plate shows its price, but buying it is refused and all
    // 10000 coins stay.
    panel.play(R"(tap tabs/plate
                  tap style2
                  expect text customise/buy/price 300
                  tap customise/buy
                  expect key QvCoin 10000)");
    EXPECT_EQ(panel.toast(), texts::completeThePlate.str());
    // The purchase stores the style and the number together and takes 10000 to 9700. Style 0 is
    // then fitted free. Deleting a digit changes only the preview: the stored 345 stays, and the
    // field shows it again after a visit to another tab. Style 2 is for sale again once style 0
    // has replaced it, unlike a rim, which stays owned.
    panel.play(std::string(fillPlate) + R"(
                  expect text customise/buy/price 300
                  tap customise/buy
                  expect key QvCoin 9700
                  expect key _CarPlateGonjeshk1 2
                  expect key _CarPlate_3NumGonjeshk1 345
                  tap style0
                  expect hidden menus/customise/buy
                  expect key _CarPlateGonjeshk1 0
                  tap threeDigits/field
                  press Backspace 0
                  expect key _CarPlate_3NumGonjeshk1 345
                  tap tabs/rearLights
                  tap tabs/plate
                  expect text threeDigits/field 345
                  tap style2
                  expect visible customise/buy)");
    // The deleted digit must be back on the car's plate as well, not only in the field of the
    // panel.
    EXPECT_EQ(panel.car().Plates_Input[0]->value().City_3Num, "345");
    // Typing asks again for the style that is on: style 0's price, not that of the tab that the refresh left last.
    panel.play(R"(tap style0
                  tap city/field
                  press Backspace 0
                  expect visible customise/buy
                  expect text customise/buy/price 0
                  tap customise/buy
                  expect key _CarPlate_CityNumGonjeshk1 6
                  expect key QvCoin 9700)");
    EXPECT_EQ(panel.car().Plates_Input[0]->textColor(), panel.car().ListOfPlate_Sprite[0]._TextColor)
        << "the default plate's lettering, after a custom one";
    // Going back to the saved style keeps a number that was typed for it on sale.
    panel.play(R"(tap style4
                  tap customise/buy
                  expect key _CarPlateGonjeshk1 4
                  tap threeDigits/field
                  press Backspace 0
                  tap style5
                  tap style4
                  expect visible customise/buy
                  expect text customise/buy/price 800
                  tap tabs/plate
                  tap style4
                  expect hidden menus/customise/buy)");
}

TEST(LegacyCustomise, MyCarsShowsEachCopyInItsOwnLookAndOpensThePanelOnTheCurrentOne) {
    // A bought key ends in the copy and then the rim: 03 is rim 3 of copy 0, and 12 is rim 2 of
    // copy 1. The copies get different rims so that a mix-up between them would show.
    LegacyCustomising panel(10000, R"(set _CarRimGonjeshk0 int 3
                                      set _CarRimIsBuyedGonjeshk03 int 2
                                      set _CarRimGonjeshk1 int 2
                                      set _CarRimIsBuyedGonjeshk12 int 2)");
    EXPECT_EQ(panel.car().CurrentRimActiveID, 2);
    panel.play("tap customise/back\nwait 1\ntap main/items/myCars\nwait 1\ntap Gonjeshk0\nwait 0.5");
    // Choosing the other copy in the list dresses the car on show in that copy's rim at once.
    EXPECT_EQ(panel.car().CurrentRimActiveID, 3);
    panel.play(
        "tap Gonjeshk1\nwait 0.5\ntap myCars/info/actions/restyle\nwait 1\nexpect hidden menus/myCars\nexpect tidy");
    // The panel opens on the copy that was tapped last, and the mark of the saved rim follows that
    // copy: rim 2 has it, and rim 3 of the other copy does not.
    EXPECT_EQ(panel.car().copy(), (CarCopy{"Gonjeshk", 1}));
    panel.play("tap tabs/rims\nexpect visible rim2/saved\nexpect hidden rim3/saved");
}

TEST(LegacyCustomise, WithNoCarOnShowThePanelStaysShut) {
    // The fixture is not used here, as it gives the player a car and opens the panel through the
    // menu.
    play::Script script({.game{.legacy = true}}, std::cout);
    std::istringstream start("start\nuntil scene 1_Menu\nwait 1");
    script.run(start);
    Menu_GameManager& hub = *world().find<Menu_GameManager>();
    // The command is given to the hub itself. It must leave the dialog hidden and say in a toast
    // that a car has to be chosen first.
    hub.CarsCutomizeManager(LegacyCustomizeCommand::Open);
    script.game().runFor(1s);
    EXPECT_FALSE(hub.MAnimM_Script->CarsCustomize_MenuDialog->isShown());
    EXPECT_EQ(play::findTarget("toasts/toast/title")->get<Label>()->text(), texts::legacy::chooseACarToCustomise.str());
}

}  // namespace
}  // namespace qv::test
