/*
 * Runs the whole game against a local gift code server, enters codes on the gift page as a player
 * does, and checks the toast, the coins, the saved keys and the posted forms. A redemption has two
 * steps: the list is fetched and searched, then a use is posted, and the reward is paid once that
 * post is answered. Some tests hold the post back with holdUses() to see what the game does in
 * between. Game frames have to keep running for an answer to arrive, which is why awaitAnswer()
 * steps them until the exchange is no longer busy.
 */
#include <gmock/gmock.h>

#include "engine/ui/text_field.h"
#include "foundation/keys.h"
#include "foundation/online/gift_code_exchange.h"
#include "foundation/scene_names.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/texts.h"
#include "foundation/wallet/enc_val.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/gift_code_server.h"

namespace qv::test {
namespace {

using namespace testing;
using play::findTarget;

constexpr auto codeList =
    "Vgoodcode|I0|J500|ZYuz;\nVonlycoin|I0|J70|ZNoSuchCar;Vonlyacar|I0|J|ZHoma;Vusedcode|I0|J9|Z;Vusedcode|I1|J9|Z;"
    "VCapsCase|I0|J9|Z;Vbadcoins|I0|J9x|Z;Vnegative|I0|J-9|Z;Vtoolarge|I0|J99999999999|Z;Vnoflag00|J9|Z;"
    "Vunclosed|I0|J9|Z";

/// The gift page, open in the garage, and a server that knows the codes above.
struct GiftCodes : Test {
    using Form = GiftCodeServer::Form;

    // The keys are set before the start so that the garage boots past the tutorial with no coins,
    // and a later balance is then exactly what was paid. The endpoints come after it, as the
    // exchange is reached through the running settings menu.
    GiftCodes() {
        prefs().set(keys::firstTutorial, Flag::Yes);
        prefs().set(keys::coins, 0);
        game.start();
        game.settle();
        game.runFor(1s);
        useEndpoints("/list", "/use");
        openPage();
    }

    // Looked up afresh on each call, because tests load another scene or restart the game in
    // between.
    GiftCodeExchange& exchange() const { return *SettingMenu_M::Instance->giftCodes; }
    TextField& field() const { return *exchange().GiftCode_InputF; }
    // Replaces both addresses and the limit together, so a call without a limit goes back to 60 s.
    void useEndpoints(const std::string& list, const std::string& use, Seconds timeLimit = 60s) {
        exchange().server = {server.url(list), server.url(use), timeLimit};
    }
    void tap(const std::string& target) { game.press(play::pointToTap(target)); }
    void openPage() {
        tap("bar/gift");
        game.runFor(0.5s);
    }
    // Returns without waiting for the answer. The field is cleared first because a failed attempt
    // leaves its code there and typing would add to it.
    void confirm(const std::string& code) {
        field().setText("");
        tap("form/code");
        game.type(code);
        tap("form/confirm");
    }
    /// The server keeps real time, so game time sets no limit here.
    void awaitAnswer() {
        while (exchange().isBusy()) game.runFrame();
    }
    // Gives an empty string when there is no toast, which is how silence during a drive is
    // checked.
    std::string toastAfter(const std::string& code) {
        confirm(code);
        awaitAnswer();
        const Node* title = findTarget("options/toast/title");
        return title ? title->get<Label>()->text() : "";
    }
    std::vector<Form> posted() { return server.posted(); }

    // Declared before the game, so it is destroyed after it and outlasts the requests the game
    // makes.
    GiftCodeServer server{codeList, [](httplib::Server& routes) {
                              routes.Get("/garbage", [](const auto&, auto& reply) {
                                  // The length is passed because the text holds a zero byte; built
                                  // from the literal alone, the string would end after its first
                                  // byte.
                                  reply.set_content(std::string("\xff\0<html>V;|;ZJIV;;", 19), "text/html");
                              });
                          }};
    CapturedLog log;
    play::Playtest game;
};

TEST_F(GiftCodes, AGoodCodePaysOnceWhateverHappensWhileItIsChecked) {
    {
        const auto holdsThePost = server.holdUses();
        confirm("GoodCode");
        EXPECT_EQ(field().text(), "goodcode");
        // With the first post still held, a second tap and another code must both be ignored.
        tap("form/confirm");
        confirm("onlycoin");
    }
    awaitAnswer();
    // Redeems again with the field already emptied by the success; one listing and 500 coins show
    // that this neither asks nor pays.
    exchange().redeem();
    game.runFor(3s);

    const Form form{{"Code_Post", "goodcode"}, {"IsUsed_Post", "1"}, {"Coinvalue_Post", "500"}, {"Car_Post", "Yuz"}};
    EXPECT_THAT(posted(), ElementsAre(form));
    EXPECT_EQ(server.listings, 1);
    EXPECT_EQ(EncVal::GeVal(), 500);
    EXPECT_EQ(prefs().get(keys::ownedCopies("Yuz")), 1);
    EXPECT_EQ(findTarget("carCount")->get<Label>()->text(), "1");
    EXPECT_FALSE(findTarget("options/menu"));
    EXPECT_THAT(play::visibleParts("rewards"), Contains(Field(&VisibleElement::text, "500")));
    EXPECT_EQ(field().text(), "");
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("goodcode"))));
}

TEST_F(GiftCodes, ClosingTheGameWaitsForAUseUnderWayAndPaysIt) {
    {
        const auto holdsThePost = server.holdUses();
        confirm("goodcode");
        // The exchange is busy during the listing too, so the log line is what tells that the code
        // was found and its use is under way.
        while (!std::ranges::any_of(log.lines, [](const std::string& line) { return line.find("found") != line.npos; }))
            game.runFrame();
        world().requestQuit();
        game.runFor(1s);
        EXPECT_TRUE(exchange().isBusy());
        EXPECT_FALSE(world().isQuitRequested());
    }
    awaitAnswer();
    EXPECT_EQ(EncVal::GeVal(), 500);
    EXPECT_TRUE(world().isQuitRequested());
}

TEST_F(GiftCodes, LeavingByTheGaragesQuestionWaitsForAUseUnderWayAndSavesIt) {
    {
        const auto holdsThePost = server.holdUses();
        confirm("goodcode");
        while (!std::ranges::any_of(log.lines, [](const std::string& line) { return line.find("found") != line.npos; }))
            game.runFrame();
        // The first closes the gift page, the second asks.
        for (int escape = 0; escape < 2; ++escape) {
            game.hold({Key::Escape}, 0s);
            game.runFor(1s);
        }
        tap("quit/panel/buttons/yes");
        game.runFor(1s);
        EXPECT_TRUE(exchange().isBusy());
        EXPECT_FALSE(world().isQuitRequested());
    }
    awaitAnswer();
    EXPECT_TRUE(world().isQuitRequested());
    // After the restart the coins come from the save, so a payment held only in memory would fail
    // here.
    game.restart();
    EXPECT_EQ(EncVal::GeVal(), 500);
}

TEST_F(GiftCodes, ACarThatTheGarageDoesNotKnowIsLeftOut) {
    toastAfter("onlycoin");
    EXPECT_EQ(EncVal::GeVal(), 70);
    EXPECT_FALSE(prefs().has(keys::ownedCopies("NoSuchCar")));
}

TEST_F(GiftCodes, ARefusedCodeGetsItsMessageAndPaysNothing) {
    // The cases share one game and their order matters: unlisted asks the server the first time
    // and is refused without asking the second.
    const struct {
        const char* code;
        const Shaped& message;
        bool asksServer;
    } cases[] = {
        {"", texts::enterGiftCode, false},
        {"goodcod", texts::giftCodeInvalid, false},
        {"goodcodes", texts::giftCodeInvalid, false},
        {"usedcode", texts::giftCodeUsed, true},
        {"unlisted", texts::giftCodeWrong, true},
        {"unlisted", texts::giftCodeInvalid, false},
        {"CapsCase", texts::giftCodeWrong, true},
        {"badcoins", texts::giftCodeWrong, true},
        {"negative", texts::giftCodeWrong, true},
        {"toolarge", texts::giftCodeWrong, true},
        {"noflag00", texts::giftCodeWrong, true},
        {"unclosed", texts::giftCodeWrong, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server.listings = 0;
        EXPECT_EQ(toastAfter(c.code), c.message.str());
        // The flag compares as a number, so true demands exactly one listing and false none.
        EXPECT_EQ(server.listings, c.asksServer);
        EXPECT_EQ(field().text(), c.asksServer ? "" : c.code);
    }
    useEndpoints("/garbage", "/use");
    EXPECT_EQ(toastAfter("goodcode"), texts::giftCodeWrong.str());
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(EncVal::GeVal(), 0);
}

TEST_F(GiftCodes, AFailingServerPaysNothingAndLeavesTheCodeTyped) {
    const auto expectFailure = [this] {
        SCOPED_TRACE(exchange().server.GetDataURL + " " + exchange().server.SetDataURL);
        EXPECT_EQ(toastAfter("goodcode"), texts::checkInternet.str());
        EXPECT_EQ(field().text(), "goodcode");
        EXPECT_EQ(EncVal::GeVal(), 0);
    };
    for (const std::string fault : {"/500", "/moved", "/cut", "/endless", "/stall"}) {
        // A stalled answer fails by running out of time, so only this fault gets a short limit.
        const Seconds timeLimit = fault == "/stall" ? 0.2s : 60s;
        useEndpoints(fault, "/use", timeLimit);
        expectFailure();
        useEndpoints("/list", fault, timeLimit);
        expectFailure();
    }
    exchange().server = {};
    expectFailure();

    useEndpoints("/list", "/use");
    // The same code still pays, so unlike a wrong code, a failed one is not remembered as refused.
    toastAfter("goodcode");
    EXPECT_EQ(EncVal::GeVal(), 500);
}

TEST_F(GiftCodes, ARequestOutlivesItsSceneAndADrivePaysInSilence) {
    {
        const auto holdsThePost = server.holdUses();
        useEndpoints("/list", "/use", 10min);
        confirm("onlyacar");
        prefs().set(keys::gameMode, GameMode::FreeDrive);
        game.load(sceneNames::driving);
        game.settle();
    }
    awaitAnswer();
    EXPECT_EQ(prefs().get(keys::ownedCopies("Homa")), 1);
    EXPECT_EQ(EncVal::GeVal(), 0);

    SettingMenu_M::Instance->Setting_Manager(SettingsCommand::Open, settingsTab::giftCode);
    game.runFor(0.5s);
    EXPECT_EQ(toastAfter("usedcode"), "");
}

}  // namespace
}  // namespace qv::test
