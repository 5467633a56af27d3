/*
 * Runs short play scripts through play::Script and checks the text that comes out. The helper
 * outcome collects what a script prints and adds the message of a play::Failure if one ends the
 * run, so success and failure are both compared as one string. Each call builds its own Script
 * with a seed, which lets a test play the same text twice and compare the results.
 */
#include "play/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace qv::test {
namespace {

/// What the script printed, followed by its failure if it had one.
std::string outcome(const std::string& text, std::uint64_t seed = 1) {
    std::istringstream lines(text);
    std::ostringstream out;
    try {
        play::Script({.seed = seed}, out).run(lines);
    } catch (const play::Failure& failure) {
        out << failure.what();
    }
    return out.str();
}

TEST(Script, ALineThatDoesNotHoldIsNamed) {
    const std::string gallery = "start\nload WidgetGallery\nuntil scene WidgetGallery\n";
    const std::pair<std::string, const char*> cases[] = {
        {"# note\n\njump", "line 3: jump: \"jump\" is not a command"},
        {"tap x", "line 1: tap x: the game has not been started"},
        {"set A int 1.5", "1.5 is not an int"},
        {"start now", "\"now\" is too much"},
        {"start\nwait soon", "\"soon\" is not a number of seconds"},
        {"start\nexpect key envalR 31501", "it is float 31500"},
        {"start\nexpect scene 1_MenuNew", "the scene is 0_Boot"},
        {"start\nuntil log never", "no such line was logged"},
        {"start\nexpect text fps 30", "it reads \"FPS : 60\""},
        {"start\nexpect hidden logo", "it is visible"},
        {"start\nexpect quit", "the game has not quit"},
        {"start\nexpect visible loading/screen", "it is not visible"},
        {"start\ntap logo", "cannot be tapped now"},
        {"start\nload Nowhere", "there is no scene named Nowhere"},
        {gallery + "tap label", "label could be"},
        {"set TimerKeys text Odd\nstart\nwait 5", "line 3: the game logged an error: SpecialItem Odd not found"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(outcome(script), testing::HasSubstr(failure)) << script;
}

TEST(Script, PrintsKeysAndAcceptsExpectedErrors) {
    EXPECT_EQ(outcome("set TimerKeys text Odd\nset F float 2.50\nget F\nget G\nexpect key F 2.5\nstart\n"
                      "until log SpecialItem Odd\nget TimerKeys"),
              "F float 2.5\nG absent\nTimerKeys text Odd\n");
}

TEST(Script, AfterAQuitTheMonkeyAndTheWayHomeStartTheGameAgain) {
    const std::string quit = "press Escape\nwait 1\ntap quit/panel/buttons/yes\nexpect quit\n";
    // The game is quit twice, so that home and then monkey each meet a game that has already quit.
    // An empty outcome means that no line failed and nothing was printed.
    EXPECT_EQ(outcome("set FirstTutorial int 2\nset MyCarsDorna int 1\nset MyCurrentCar text Dorna0\n"
                      "start\nuntil scene 1_MenuNew\nwait 1\n" +
                      quit + "home\nwait 1\n" + quit + "monkey 3\nhome\nexpect scene 1_MenuNew"),
              "");
}

TEST(Script, TheSameSeedPlaysTheSameGame) {
    const std::string script = "start\nload WidgetGallery\nuntil scene WidgetGallery\nmonkey 300\nui";
    const std::string first = outcome(script, 5);
    EXPECT_EQ(outcome(script, 5), first);
    // Without this second comparison a monkey that ignored its seed would pass.
    EXPECT_NE(outcome(script, 6), first);
}

}  // namespace
}  // namespace qv::test
