/*
 * Opens the accessory menu of the older garage on a profile prepared in the preferences, then
 * reads its card and station buttons or taps them as a player would. A card is paid for in copies
 * of itself, and its price depends on the class of the car. CardsMenu keeps the order that the
 * tests rely on: the car and the card counts are written first, then the game starts, and only
 * then is the menu opened. Tests that run through a table build a new CardsMenu for each case, as
 * the profile has to be in place before the start.
 */
#include <gmock/gmock.h>

#include "foundation/keys.h"
#include "legacy/menu/lavazemi_manager.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/owned_car.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// Half of 3 on top makes 4.5, which becomes 4; 70 % on top makes 5.1, which becomes 5.
static_assert(surchargedPrice(3, 50) == 4 && surchargedPrice(3, 70) == 5, "the surcharge is rounded down");

/// The older garage with its accessory menu open on a car of the player's, on a profile that `setUp` has written.
struct CardsMenu {
    explicit CardsMenu(const std::string& car, const std::function<void()>& setUp = {})
        : game({.game{.legacy = true}}) {
        // The car and the counts must be stored before the game starts, since the menu is filled
        // from them once it opens.
        copy = ownCar(car);
        if (setUp) setUp();
        game.start();
        game.settle();
        game.runFor(1s);
        tap("main/items/accessories");
    }
    Lavazemi_Manager& cards() const { return *world().find<Lavazemi_Manager>(); }
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }
    // The ids in the order of the buttons, with "more" standing for the button that has no card of
    // its own.
    std::vector<std::string> listed() const {
        std::vector<std::string> ids;
        for (const auto& button : cards().cardButtons())
            ids.push_back(button->IsMoreCardBtn ? "more" : button->Item_ID);
        return ids;
    }
    // Throws when there is no such button, so a wrong id fails the test with its name instead of
    // giving a dangling reference.
    const LavazemiCardBtn_Input& button(std::string_view id) const {
        for (const auto& button : cards().cardButtons())
            if (button->Item_ID == id) return *button;
        throw std::runtime_error(fmt::format("no button for {}", id));
    }
    const Lavazemi_InstalledCardBtn_Input& station(int number) const {
        for (const auto& button : cards().stationButtons())
            if (button->StationID == number) return *button;
        throw std::runtime_error(fmt::format("no station {}", number));
    }
    // Empty when no toast is up, so a test can compare the result without looking for the toast
    // first.
    std::string toast() const {
        const Ref<Node>& toast = world().find<Notification_Manager>()->Current_Notification;
        return toast ? toast->findBelow<Label>()->text() : "";
    }

    play::Playtest game;
    CarCopy copy;
};

TEST(LegacyCards, TheCarsClassRaisesThePriceOfEachCard) {
    // BackFire costs 4 copies: 20 % more is 4.8 and stays 4, 30 % more is 5.2 and becomes 5. Dodza
    // costs 3: 30 % more is 3.9 and stays 3, 40 % more is 4.2 and becomes 4.
    const struct {
        std::string car, card;
        int price;
    } cases[] = {
        {"Gonjeshk", "BackFire", 4},                       // class A adds nothing
        {"Palang", "BackFire", 4},                         // C: 20 % of 4 is not a whole copy
        {"Tondar", "BackFire", 5},                         // D: 30 %
        {"Tondar", "Dodza", 3},      {"Yuz", "Dodza", 4},  // E: 40 %
        {"Yuz", "Penu_Pro", 2},
    };
    for (const auto& c : cases) {
        CardsMenu menu(c.car);
        EXPECT_EQ(menu.button(c.card).Card_Price, c.price) << c.card << " on " << c.car;
    }
}

TEST(LegacyCards, OwnedCardsComeFirstThenTheWayToMoreThenTheCardsNotOwned) {
    CardsMenu menu("Gonjeshk", [] {
        prefs().set(keys::legacy::cardCount("NosRGB"), 1);
        prefs().set(keys::legacy::cardCount("Dodza"), 5);
        prefs().set(keys::legacy::cardCount("Turbo"), -2);  // a broken count lists no card
    });
    const std::vector<std::string> listed = menu.listed();
    // Sixteen cards and the button to more. The card with the negative count is left out
    // altogether, not moved to those that are not owned; without such a count the list has 18
    // entries.
    ASSERT_EQ(listed.size(), 17u);
    // The owned cards do not follow the order in which the profile was written, where NosRGB came
    // before Dodza.
    EXPECT_THAT(std::vector(listed.begin(), listed.begin() + 4), ElementsAre("Dodza", "NosRGB", "more", "ABS"));
    EXPECT_EQ(std::ranges::count(listed, "Turbo"), 0);
    // The dark cover marks a card that the player has no copy of.
    EXPECT_FALSE(menu.button("Dodza").BlackBg->isShown());
    EXPECT_TRUE(menu.button("ABS").BlackBg->isShown());
    EXPECT_EQ(menu.button("Dodza").CardCount_Txt->text(), "5");

    // Tapping a card that is not owned only explains itself in a toast. It does not select the
    // card, so no install button appears.
    menu.tap("cards/list/cards/content/ABS");
    EXPECT_EQ(menu.toast(), texts::legacy::noCopiesOfCard.str());
    EXPECT_FALSE(menu.cards().InstallCardBtn->isShown());
    menu.tap("cards/list/cards/content/Dodza");
    EXPECT_TRUE(menu.cards().InstallCardBtn->isShown());
    // The price appears as a deduction: this car adds no surcharge, so Dodza costs its plain 3
    // copies.
    EXPECT_EQ(menu.cards().InstallCardBtnPriceTxt->text(), "- 3");
}

TEST(LegacyCards, TheWayToMoreCardsClosesTheMenuForTheShopsBoxes) {
    CardsMenu menu("Gonjeshk");
    int opened = 0;
    // Takes the place of the shop's handler, so the test can count the calls without the shop.
    menu.cards().openBoxes = [&opened] { ++opened; };
    menu.tap("cards/list/cards/content/moreCards");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(menu.cards().M_Manager->MAnimM_Script->Lavazemi_MenuDialog->isShown());
}

TEST(LegacyCards, OneButtonAStationInTheOrderThatTheCatalogueFirstNamesIt) {
    CardsMenu menu("Gonjeshk", [] { prefs().set(keys::legacy::cardCount("DodzaRGB"), 2); });
    std::vector<int> stations;
    for (const auto& button : menu.cards().stationButtons()) stations.push_back(button->StationID);
    // Ten stations, each listed once however many cards name it, and not sorted by number.
    EXPECT_THAT(stations, ElementsAre(7, 1, 3, 4, 2, 0, 6, 8, 5, 9));
    // The highest station number is stored, not the count of stations, which is 10.
    EXPECT_EQ(prefs().get(keys::maxStation), 9);

    // A station narrows the list to its own cards, of every class.
    menu.tap("cards/stations/list/content/station1");
    // Within a station the owned cards still come first and the button to more still divides the
    // list.
    EXPECT_THAT(menu.listed(), ElementsAre("DodzaRGB", "more", "Dodza", "DodzaRed", "DodzaBlue"));
    EXPECT_TRUE(menu.cards().SortingBackBtn->isShown());
    // The chosen station is drawn a tenth larger, and the others must be at their plain size.
    for (const auto& station : menu.cards().stationButtons())
        EXPECT_EQ(rectOf(station->node()).scale().x, station->StationID == 1 ? 1.1f : 1) << station->StationID;
    EXPECT_EQ(menu.cards().LavazemiMenuTitleTxt->text(), texts::legacy::installableCardsTitle.str());
    menu.tap("cards/list/top/allCards");
    // Seventeen cards and the button to more: leaving the station brings the whole list back.
    EXPECT_EQ(menu.listed().size(), 18u);
    EXPECT_EQ(menu.cards().LavazemiMenuTitleTxt->text(), texts::legacy::myCardsTitle.str());
}

TEST(LegacyCards, AStationShowsItsCardOnlyWhenTheCatalogueHasItThere) {
    const struct {
        const char* stored;
        std::string shown;
    } cases[] = {
        {"Turbo", "Turbo"}, {"NoSuchCard", ""}, {"Dodza", ""},  // a card of another station
    };
    for (const auto& c : cases) {
        // The station is marked as filled in all three cases, so only the stored card id decides
        // what is shown. An id that the catalogue lacks, or has at another station, leaves the
        // station looking empty.
        CardsMenu menu("Gonjeshk", [&c] {
            prefs().set(keys::stationFilled({"Gonjeshk", 0}, 6), Flag::Yes);
            prefs().set(keys::installedCard({"Gonjeshk", 0}, 6), c.stored);
        });
        const Lavazemi_InstalledCardBtn_Input& station = menu.station(6);
        EXPECT_EQ(station.CardItem_ID, c.shown) << c.stored;
        EXPECT_EQ(station.CardItem_Obj->isShown(), !c.shown.empty()) << c.stored;
        // The picture that invites a card and the card itself exclude each other.
        EXPECT_EQ(station.InsertCard_Image->node().isShown(), c.shown.empty()) << c.stored;
    }
}

TEST(LegacyCards, AStationWithoutANameGoesByItsNumber) {
    CardsMenu menu("Gonjeshk");
    Lavazemi_Manager& cards = menu.cards();
    EXPECT_EQ(menu.station(6).StationTitle_Txt->text(), "توربو");
    // Only the name is removed. The station itself comes from the catalogue, so its button is
    // still there after the reload.
    std::erase_if(cards.StationNameInput, [](const Station_Type& station) { return station.StationID == 6; });
    cards.Load_LavazemiMenu_InstalledCards();
    // Station numbers start at 0 and the shown ones at 1, so station 6 is called the seventh.
    EXPECT_EQ(menu.station(6).StationTitle_Txt->text(), (shape("7") + texts::legacy::stationWord).str());
}

TEST(LegacyCards, InstallingPaysTheCardsPriceOrIsRefusedWithNothingSpent) {
    // Nos costs 4 copies on this car: from 4 none are left, from 5 one is left, and 3 are too few.
    // With Nos already fitted, all 9 stay.
    const struct {
        std::string about;
        int owned;
        const char* before;  ///< At the station of the nitro cards.
        int left;
        const char* after;
        std::string toast;
    } cases[] = {
        {"fitted", 4, "", 0, "Nos", texts::cardInstalled.str()},
        {"short of copies", 3, "", 3, "", texts::notEnoughCards.str()},
        {"there already", 9, "Nos", 9, "Nos", texts::cardAlreadyInstalled.str()},
        {"in place of another", 5, "NosRGB", 1, "Nos", texts::cardInstalled.str()},
    };
    for (const auto& c : cases) {
        CardsMenu menu("Gonjeshk", [&c] {
            prefs().set(keys::legacy::cardCount("Nos"), c.owned);
            prefs().set(keys::legacy::cardCount("NosRGB"), 1);
            // An empty text means that nothing was fitted, so the station keeps neither a flag nor
            // a card.
            if (*c.before) {
                prefs().set(keys::stationFilled({"Gonjeshk", 0}, 2), Flag::Yes);
                prefs().set(keys::installedCard({"Gonjeshk", 0}, 2), c.before);
            }
        });
        menu.tap("cards/list/cards/content/Nos");
        menu.tap("cards/list/actions/install");
        EXPECT_EQ(menu.toast(), c.toast) << c.about;
        EXPECT_EQ(prefs().get(keys::legacy::cardCount("Nos")), c.left) << c.about;
        // The card that is replaced is not given back: its count is still 1 after Nos has taken
        // its place.
        EXPECT_EQ(prefs().get(keys::legacy::cardCount("NosRGB")), 1) << c.about;
        EXPECT_EQ(menu.station(2).CardItem_ID, c.after) << c.about;
        EXPECT_EQ(prefs().get(keys::installedCard({"Gonjeshk", 1}, 2)), "") << "another copy keeps its own";
    }
}

TEST(LegacyCards, InstallingWithNoCardChosenIsRefusedAndSpendsNothing) {
    // Four copies would pay for Nos, so the refusal can only come from the missing choice.
    CardsMenu menu("Gonjeshk", [] { prefs().set(keys::legacy::cardCount("Nos"), 4); });
    // Called directly, because the install button is not on show until an owned card has been
    // chosen.
    menu.cards().LavazemiMenu_InstallBtn();
    EXPECT_EQ(menu.toast(), texts::legacy::noStationForCard);
    EXPECT_EQ(prefs().get(keys::legacy::cardCount("Nos")), 4);
    EXPECT_EQ(prefs().get(keys::stationFilled({"Gonjeshk", 0}, 2)), Flag::No);
}

TEST(LegacyCards, WithoutACarTheMenuStaysShut) {
    // Built without CardsMenu, which would give the player a car. The open command is then refused
    // before a single station button is made.
    play::Playtest game({.game{.legacy = true}});
    prefs().set(keys::firstTutorial, Flag::Yes);
    game.start();
    game.settle();
    game.runFor(1s);
    Lavazemi_Manager& cards = *world().find<Lavazemi_Manager>();
    cards.LavazemiManager(LegacyCardsCommand::Open);
    game.runFor(1s);
    EXPECT_FALSE(cards.M_Manager->MAnimM_Script->Lavazemi_MenuDialog->isShown());
    EXPECT_TRUE(cards.stationButtons().empty());
}

}  // namespace
}  // namespace qv::test
