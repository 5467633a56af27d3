/*
 * Drives the gift tab of the older garage by taps and typed text, against a test server that the
 * fixture owns. A typed code is looked up in the list served at `/list`, a good one opens the gift
 * dialog, and collecting posts a form to `/use` before the gift reaches the prefs. The tests judge
 * the result by the toast, the dialog, the text field, the stored coins and the forms the server
 * received. The fixture opens the tab in its constructor, so each test starts with an empty
 * profile apart from the tutorial flag and a known number of coins.
 */
#include <gmock/gmock.h>

#include "engine/ui/text_field.h"
#include "foundation/keys.h"
#include "foundation/online/gift_code_exchange.h"
#include "foundation/texts.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/setting_menu.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/gift_code_server.h"

namespace qv::test {
namespace {

using namespace testing;
using play::findTarget;

constexpr auto codeList =
    "Vgoodcode|I0|J500|ZYuz;Vonlycoin|I0|J70|ZNoSuchCar;Vonlyacar|I0|J0|ZHoma;Vusedcode|I1|J9|Z;Vbadcoins|I0|J9x|Z;";
// Not zero, so that a gift which replaced the balance would show: 500 coins must give 1500, not
// 500.
constexpr int firstCoins = 1000;

/// The older garage's gift tab, open, and a server that knows the codes above and takes every use.
struct LegacyGiftCodes : Test {
    using Form = GiftCodeServer::Form;

    // The prefs are written before `start()` so that the garage finds them when it loads. The
    // endpoints have to wait until after it, because the exchange is reached through the menu in
    // the running world.
    LegacyGiftCodes() : game({.game{.legacy = true}}) {
        prefs().set(keys::firstTutorial, Flag::Yes);
        prefs().set(keys::legacyCoins, firstCoins);
        game.start();
        game.settle();
        game.runFor(1s);
        useEndpoints("/list", "/use");
        tap("main/support/giftCode");
        game.runFor(1s);
    }

    // Looked up on each call and not kept, so the helpers built on it also work in the test that
    // restarts the game halfway.
    Setting_Menu& menu() const { return *world().find<Setting_Menu>(); }
    GiftCodeExchange& exchange() const { return *menu().giftCodes; }
    TextField& field() const { return *exchange().GiftCode_InputF; }
    // An empty path stays an empty address and is not turned into the server's root; the fault
    // test uses this as its third fault. The whole setting is replaced, so both paths are given
    // each time, and a restarted game needs them again.
    void useEndpoints(const std::string& list, const std::string& use, Seconds timeLimit = 60s) {
        exchange().server = {list.empty() ? "" : server.url(list), use.empty() ? "" : server.url(use), timeLimit};
    }
    void tap(const std::string& target) { game.press(play::pointToTap(target)); }
    /// The server keeps real time, so game time sets no limit here.
    void awaitAnswer() {
        while (exchange().isBusy()) game.runFrame();
        game.runFor(0.5s);
    }
    // Clears the field first, since a code refused without asking the server stays in it and the
    // next one would be typed onto it. It also serves codes that send no request: the wait then
    // finds the exchange idle and just runs the last half second.
    void check(const std::string& code) {
        field().setText("");
        tap("settings/panel/body/pages/giftCode/form/code");
        game.type(code);
        tap("settings/panel/body/pages/giftCode/form/check");
        awaitAnswer();
    }
    void collect() {
        tap("gift/panel/buttons/collect");
        awaitAnswer();
    }
    // Needs a toast on the screen, as the target is used without a check for null.
    std::string toast() const { return findTarget("toasts/toast/title")->get<Label>()->text(); }
    std::string giftShown() const { return menu().MyGiftCollect_Txt->text(); }
    // The panel counts as open for as long as it can be found, so tests run 2.5 seconds after a
    // close to let it leave before they expect false.
    bool dialogOpen() const { return findTarget("gift/panel") != nullptr; }
    std::string carLine(const char* id) const {
        const CarRecord& car = *world().find<Menu_GameManager>()->FindCarDB_ByName(id);
        return shape(car.CarCompanyName + " " + car.CarName).str();
    }
    std::vector<Form> posted() { return server.posted(); }

    // Declared before the game, so it is built first and destroyed last, and the game has its
    // server for its whole life. It also outlives a `restart()`, and its record of posted forms
    // with it.
    GiftCodeServer server{codeList};
    play::Playtest game;
};

TEST_F(LegacyGiftCodes, AGoodCodeWaitsForCollectionThenPaysOnceInTheOlderCoins) {
    check("GoodCode");
    EXPECT_EQ(field().text(), "goodcode");
    ASSERT_TRUE(dialogOpen());
    // Coins come first and the car on a second line; a gift with just one of them shows a single
    // line.
    EXPECT_EQ(giftShown(), (texts::legacy::coins + shape("500")).str() + "\n" + carLine("Yuz"));
    // Checking a code tells the server nothing and pays nothing; both wait for the collect button.
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins);

    {
        // Keeps the use unanswered until the end of this block, so the second tap and the direct
        // call both arrive while the first request is still out.
        const auto holdsThePost = server.holdUses();
        tap("gift/panel/buttons/collect");
        game.runFor(0.1s);
        tap("gift/panel/buttons/collect");
        menu().Collect_GiftCode();
    }
    awaitAnswer();
    // The dialog is still on its way out.
    menu().Collect_GiftCode();
    awaitAnswer();
    game.runFor(2.5s);

    // `ElementsAre` with one form means exactly one post: the second tap and both direct calls
    // must leave no trace. The field holds the code in lower case although it was typed as
    // `GoodCode`, and that is what gets posted.
    const Form form{{"Code_Post", "goodcode"}, {"IsUsed_Post", "1"}, {"Coinvalue_Post", "500"}, {"Car_Post", "Yuz"}};
    EXPECT_THAT(posted(), ElementsAre(form));
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + 500);
    EXPECT_EQ(prefs().get(keys::ownedCopies("Yuz")), 1);
    EXPECT_EQ(toast(), texts::legacy::giftReceived.str());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(field().text(), "");

    // The server still lists it as unused, but this device has collected it.
    check("goodcode");
    EXPECT_EQ(toast(), texts::giftCodeUsed.str());
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + 500);
}

TEST_F(LegacyGiftCodes, TheDialogCannotBeClosedWhileTheUseIsOut) {
    check("goodcode");
    {
        // The answer is held back for this block, so the close button is pressed while the
        // exchange is surely busy. The full second afterwards gives a wrongly started closing time
        // to show.
        const auto holdsThePost = server.holdUses();
        tap("gift/panel/buttons/collect");
        game.runFor(0.1s);
        ASSERT_TRUE(exchange().isBusy());
        tap("gift/panel/buttons/close");
        game.runFor(1s);
        EXPECT_TRUE(dialogOpen());
    }
    awaitAnswer();
    game.runFor(2.5s);
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + 500);
    EXPECT_FALSE(dialogOpen());

    // Once answered, it closes again.
    useEndpoints("/list", "/500");
    // With the use failing, the dialog stays up after `collect()`, so it is the close button that
    // shuts it here and not a successful collection.
    check("onlycoin");
    collect();
    tap("gift/panel/buttons/close");
    game.runFor(2.5s);
    EXPECT_FALSE(dialogOpen());
}

TEST_F(LegacyGiftCodes, ACodeCollectedBeforeARestartStaysCollected) {
    check("goodcode");
    collect();
    game.restart();
    game.settle();
    game.runFor(1s);
    useEndpoints("/list", "/use");
    tap("main/support/giftCode");
    game.runFor(1s);

    check("goodcode");
    EXPECT_EQ(toast(), texts::giftCodeUsed.str());
    // The one form is from before the restart, so the refusal came from what the device had stored
    // and not from a second use.
    EXPECT_THAT(posted(), SizeIs(1));
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + 500);
}

// Each gift lacks one half. `onlyacar` shows no line for its 0 coins, and `onlycoin` shows and
// grants no car because the garage has no `NoSuchCar`.
TEST_F(LegacyGiftCodes, ADialogShowsAndGrantsOnlyWhatTheGarageCanGive) {
    const struct {
        const char* code;
        std::string shown;
        int coins;
        const char* car;
    } cases[] = {
        {"onlyacar", carLine("Homa"), 0, "Homa"},
        {"onlycoin", (texts::legacy::coins + shape("70")).str(), 70, "NoSuchCar"},
    };
    // A running total, as both cases share one profile: the balance is 1000 after the first and
    // 1070 after the second.
    int paid = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        check(c.code);
        EXPECT_EQ(giftShown(), c.shown);
        collect();
        paid += c.coins;
        EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + paid);
        // For the unknown car the key must be absent altogether, not stored as zero.
        EXPECT_EQ(prefs().find(keys::ownedCopies(c.car)), c.coins == 0 ? std::optional(1) : std::nullopt);
        game.runFor(2.5s);
    }
}

// The order of the rows matters. `unlisted` appears twice: the first time the server is asked and
// the code is wrong, the second time it is turned down as invalid without a request.
TEST_F(LegacyGiftCodes, ARefusedCodeGetsItsMessageAndPaysNothing) {
    const struct {
        const char* code;
        const Shaped& message;
        bool asksServer;
    } cases[] = {
        {"", texts::enterGiftCode, false},           {"goodcod", texts::giftCodeInvalid, false},
        {"usedcode", texts::giftCodeUsed, true},     {"unlisted", texts::giftCodeWrong, true},
        {"unlisted", texts::giftCodeInvalid, false}, {"badcoins", texts::giftCodeWrong, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server.listings = 0;
        check(c.code);
        EXPECT_EQ(toast(), c.message.str());
        // Compares a count with a bool, so a row that asks must fetch the list exactly once and a
        // row that does not must fetch it zero times.
        EXPECT_EQ(server.listings, c.asksServer);
        // A verdict that needed the server empties the field; a code refused on the spot stays
        // there for the player to correct.
        EXPECT_EQ(field().text(), c.asksServer ? "" : c.code);
        EXPECT_FALSE(dialogOpen());
    }
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins);
}

// Each fault is first put on the list and then on the use. The same code serves throughout, so a
// failed request must neither mark it as refused nor as collected, and the last lines prove this
// by collecting it after all.
TEST_F(LegacyGiftCodes, AFailingServerPaysNothingAndAFailedUseLeavesTheDialogOpen) {
    for (const std::string fault : {"/500", "/cut", ""}) {
        SCOPED_TRACE(fault);
        useEndpoints(fault, "/use");
        check("goodcode");
        EXPECT_EQ(toast(), texts::checkInternet.str());
        EXPECT_FALSE(dialogOpen());

        useEndpoints("/list", fault);
        check("goodcode");
        ASSERT_TRUE(dialogOpen());
        collect();
        EXPECT_EQ(toast(), texts::checkInternet.str());
        EXPECT_TRUE(dialogOpen());
        EXPECT_EQ(field().text(), "goodcode");
        EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins);
        // The next round expects no dialog after its failed check, so this one has to be gone by
        // then.
        menu().CollectGiftDialog(GiftDialogCommand::Close);
        game.runFor(2.5s);
    }
    useEndpoints("/list", "/use");
    check("goodcode");
    collect();
    EXPECT_EQ(prefs().get(keys::legacyCoins), firstCoins + 500);
}

}  // namespace
}  // namespace qv::test
