/*
 * Plays the customize menu with small text scripts and compares the car's look, the wallet and the
 * saved keys after previews and purchases. The table `changes` holds one change per tab and feeds
 * three of the tests, while the others script a single tab in detail. `Customizing` opens the menu
 * on the second copy of a car, so that writing to the wrong copy shows up. The look is a list with
 * one entry per tab, which lets a test compare the touched entry and the untouched ones alike.
 */
#include <gmock/gmock.h>

#include "driving/hub/gplay_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"
#include "garage/hub/menu_game_m.h"
#include "play/targets.h"
#include "support/car_look.h"
#include "support/last_effect.h"
#include "support/scripted_garage.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

// `tab` names the button and also the page and the viewpoint, by adding Page or View. `taps` is a
// script with one command per line, played once the tab is open.
struct Change {
    std::string tab, taps;
    int price;               ///< Of parts.toml, which the test's car does not scale.
    std::string_view sound;  ///< Of the purchase.
};
// The order must match the entries of `lookOf`, because a row's index picks its entry there. The
// prices add up to 6900, which the default 10000 coins cover in one run, and the cheapest is 300.
const Change changes[] = {
    {"BodyPaint", "tap color5\ndrag finish -30 0", 600, sfx::carPainting},
    {"Rims", "tap item4", 1200, sfx::carRimChange},
    {"Suspension", "tap front/slider\ndrag rear/slider 60 0", 500, sfx::carSuspension},
    {"Spoiler", "tap item2", 800, sfx::carSpoiler},
    {"Horn", "tap item5", 800, sfx::itemPurchased},
    {"RimPaint", "tap color7", 400, sfx::carPainting},
    {"Camber", "drag front/slider -60 0\ndrag rear/slider -90 0", 400, sfx::carSuspension},
    {"Plate", std::string("tap item3") + fillPlate, 500, sfx::carSuspension},
    {"WindowPaint", "tap color12\ndrag finish 30 0", 300, sfx::carPainting},
    {"FrontLight", "tap item1", 400, sfx::carRimChange},
    {"RearLight", "tap item4", 1000, sfx::carRimChange},
};

/// The menu, open on the second of two copies.
struct Customizing : ScriptedGarage {
    explicit Customizing(int coins = 10000)
        : ScriptedGarage(fmt::format(R"(set MyCarsGonjeshk int 2
                                        set MyCurrentCar text Gonjeshk1
                                        set MyCurrentCar_PosId int 1
                                        set envalR float {})",
                                     coins)) {
        play("tap customize\nwait 1");
    }
    // Looked up afresh on each call, since a test may restart the game or pick the other copy in
    // between.
    CarDB_Input& car() const { return *world().find<MenuGame_M>()->CurrentCar; }
    std::vector<std::string> look() const { return lookOf(car()); }
};

TEST(Customize, EachTabChargesOnceAndItsPurchaseStaysOnThatCopyIntoARace) {
    Customizing menu;
    const auto factory = menu.look();
    auto wanted = factory;
    for (int tab = 0; const Change& change : changes) {
        SCOPED_TRACE(change.tab);
        const float coins = EncVal::GeVal();
        menu.play(fmt::format("tap {}\nexpect hidden styling/buy\n{}\nwait 1\nexpect tidy", change.tab, change.taps));
        // Only this tab's entry is taken over from the preview. A change that spilled into another
        // tab's entry would then fail the full comparison after the purchase.
        wanted[tab] = menu.look()[tab];
        EXPECT_NE(wanted[tab], factory[tab]);
        // The second tap must not charge again; the next line expects the price to be gone exactly
        // once.
        menu.tapTwice("styling/buy");
        EXPECT_EQ(coins - EncVal::GeVal(), change.price);
        EXPECT_EQ(lastEffect(), change.sound);
        EXPECT_EQ(menu.look(), wanted);
        // Lets the message disappear before the next tab is played.
        menu.play("until hidden toasts/toast");
        ++tab;
    }
    // After a restart the look can only come from what was saved.
    menu.play("restart\nuntil scene 1_MenuNew\nwait 1");
    EXPECT_EQ(menu.look(), wanted);
    menu.play("tap myCars\nwait 1\ntap Gonjeshk0");
    EXPECT_EQ(menu.look(), factory);
    // The race is set up through the saved keys and its scene loaded directly, without going
    // through the menus for it.
    menu.play(R"(set GameMode int 3
                 set RaceingLevel_RaceID text Race1
                 set RaceingLevel_RaceLaps int 1
                 set RaceingLevel_RaceAI int 1
                 load 2_GameNew
                 until scene 2_GameNew)");
    EXPECT_EQ(lookOf(*world().find<GPlay_Manager>()->PlayerCar->get<CarDB_Input>()), wanted);
}

TEST(Customize, EachTabShowsOnlyItsOwnPageFromItsOwnViewpoint) {
    Customizing menu;
    const Node& camera = world().find<MenuGame_M>()->CameraCM_Script->node();
    // Starts with the last tab, so the first round has a page to expect hidden too: RearLightPage
    // while BodyPaint is open.
    for (std::string previous = std::end(changes)[-1].tab; const Change& change : changes) {
        SCOPED_TRACE(change.tab);
        menu.play(fmt::format("tap {}\nwait 1\nexpect hidden styling/buy\nexpect visible {}Page\nexpect hidden {}Page",
                              change.tab, change.tab, previous));
        const Node& viewpoint = *play::findTarget("viewpoints/" + change.tab + "View");
        EXPECT_LT(glm::distance(camera.worldPosition(), viewpoint.worldPosition()), 0.01f);
        previous = change.tab;
    }
}

TEST(Customize, ShortOfCoinsAPreviewStaysOnlyUntilItsTabOrTheMenuIsLeft) {
    // One coin less than the cheapest change, so every purchase in the table fails.
    Customizing menu(299);
    const auto factory = menu.look();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.tab);
        menu.play(fmt::format("tap {}", change.tab));
        // From the second round on, this shows that opening a tab has undone the preview of the
        // one before.
        EXPECT_EQ(menu.look(), factory);
        menu.play(change.taps + "\ntap styling/buy\nexpect key envalR 299");
        EXPECT_EQ(menu.toast(), texts::notEnoughCoins.str());
        // A refused purchase leaves the preview on the car.
        EXPECT_NE(menu.look(), factory);
        menu.play("until hidden toasts/toast");
    }
    // The last tab's preview is still on the car here, and leaving the menu has to remove it.
    menu.play("press Escape 0\nwait 1\nexpect visible myCars");
    EXPECT_EQ(menu.look(), factory);
}

TEST(Customize, APartThatTheCopyOwnsIsFittedFreeAndAtOnce) {
    Customizing menu;
    // Item 1 takes 600 from 10000, and the wallet still holds 9400 at the end. Going back to item
    // 0 or 1 saves the part at once, while item 2, not owned, is only previewed: the key stays 0
    // and a price appears.
    menu.play(R"(tap Rims
                 tap item1
                 tap styling/buy
                 tap item0
                 expect key _CarRimGonjeshk1 0
                 tap item2
                 expect key _CarRimGonjeshk1 0
                 expect text styling/buy/price/amount 800
                 tap item1
                 expect hidden styling/buy
                 expect key _CarRimGonjeshk1 1
                 expect key _CarRimIsBuyedGonjeshk01 absent
                 expect key envalR 9400)");
}

TEST(Customize, APlateNeedsItsFourTextsAndCostsWhatItsSavedStyleCosts) {
    Customizing menu;
    // Texts alone, on the plate the car came with, offer nothing to buy.
    menu.play(std::string("tap Plate") + fillPlate + "\nexpect hidden styling/buy");
    // Opening the tab again drops the typed texts without saving them, so style 2 is now asked for
    // with an incomplete plate and refused.
    menu.play("tap Plate\nexpect key _CarPlate_2NumGonjeshk1 absent\ntap item2\ntap styling/buy");
    EXPECT_EQ(menu.toast(), texts::completeThePlate.str());
    menu.play(std::string("expect key envalR 10000") + fillPlate + "\ntap styling/buy\nexpect key envalR 9700");

    // A dearer style was looked at last, but the new number goes on the saved one.
    menu.play(R"(tap item5
                 tap Plate
                 tap city/field
                 press Backspace 0
                 tap styling/buy
                 expect key envalR 9400
                 expect key _CarPlateGonjeshk1 2
                 expect key _CarPlate_CityNumGonjeshk1 6
                 tap item0
                 expect key _CarPlateGonjeshk1 0)");
    EXPECT_EQ(menu.car().Plates_Input[0]->textColor(), menu.car().ListOfPlate_Sprite[0]._TextColor);
    // Unlike a rim, a plate style is not kept once replaced: style 2 was paid for before and is
    // for sale again.
    menu.play("tap item2\nexpect visible styling/buy");
}

TEST(Customize, AxleLabelsShowTheSavedValuesScaled) {
    // The keys are set before their tabs are opened, which is when the labels pick them up.
    // Suspension is shown times 100 (0.4 as 40) and camber times 10 (-1.5 as -15). The front
    // suspension is left unset and shows 25.
    Customizing().play(R"(set CarRear_SuspentionGonjeshk1 float 0.4
                          set CarFront_CamberGonjeshk1 float -1.5
                          tap Suspension
                          expect text front/slider/value 25
                          expect text rear/slider/value 40
                          tap Camber
                          expect text front/slider/value -15)");
}

}  // namespace
}  // namespace qv::test
