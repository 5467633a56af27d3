/*
 * Turns each line of a script into an action on the Playtest and carries it out before reading the
 * next. Reading takes the words off the line and captures their values in a closure; the closure
 * alone touches the game. Since run() checks for surplus words in between, a malformed line has no
 * effect. Errors from either half come out as a Failure with the line's number and text, and
 * errors that the game logged are looked at once the last line is done.
 */
#include "play/script.h"

#include <istream>
#include <ranges>

#include "play/monkey.h"
#include "play/targets.h"

namespace qv::play {
namespace {

bool readSwitch(Words& words) {
    const std::string word = words.word("on or off");
    if (word != "on" && word != "off") throw Failure("\"{}\" is neither on nor off", word);
    return word == "on";
}

std::vector<Key> readKeys(Words& words) {
    std::vector<Key> keys;
    const std::string names = words.word("a key");
    // "Up+Left" gives both keys, to be held together.
    for (const auto part : std::views::split(names, '+')) {
        const std::string_view name(part.begin(), part.end());
        const std::optional<Key> key = keyNamed(name);
        if (!key) throw Failure("\"{}\" is not a key", name);
        keys.push_back(*key);
    }
    return keys;
}

// A condition gives nothing when it holds, and otherwise the text of what it found instead.
void require(const Condition& condition) {
    if (const std::optional<std::string> found = condition()) throw Failure("{}", *found);
}

void saveShot(Engine& engine, const std::filesystem::path& file) {
    // A failure here is left to savePng to show. A bare file name has no parent folder to create,
    // which is no reason to stop.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!engine.screenshot().savePng(file)) throw Failure("{} cannot be written", file.string());
}

}  // namespace

Script::Script(PlayOptions options, std::ostream& out)
    : monkeyRandom_(~options.seed), game_(std::move(options)), out_(out) {}

void Script::run(std::istream& lines) {
    log_.scriptLine = 0;
    for (std::string line; std::getline(lines, line);) {
        ++log_.scriptLine;
        Words words(line);
        // Looks for the comment sign in a copy, as rest() would use up the words of the line
        // itself.
        if (words.empty() || Words(words).rest().starts_with('#')) continue;
        try {
            const Action action = read(words);
            words.expectEnd();
            action();
        } catch (const std::exception& error) {
            throw Failure("line {}: {}: {}", log_.scriptLine, line, error.what());
        }
    }
    // Reached only if every line held, so a line that fails is reported ahead of any logged error.
    if (const LogRecord::Entry* error = log_.firstUnexpectedError())
        throw Failure("line {}: the game logged an error: {}", error->scriptLine, error->text);
}

// Commands that return directly skip the check at the end for a running game, so `set` can prepare
// the prefs ahead of `start`.
Script::Action Script::read(Words& words) {
    const std::string command = words.word("a command");
    if (command == "set") return readSet(words);
    if (command == "get")
        return [this, key = words.word("a key")] { out_ << key << ' ' << describeKey(key) << std::endl; };
    if (command == "start") return [this] { game_.start(); };
    if (command == "restart") return [this] { game_.restart(); };
    if (command == "load") return [this, scene = words.word("a scene")] { game_.load(scene); };
    if (command == "wait") return [this, duration = words.duration()] { game_.runFor(duration); };
    if (command == "clock")
        return [by = Seconds(words.number("a number of seconds", -1e10, 1e10))] { Clock::current().jump(by); };
    if (command == "network") return [this, on = readSwitch(words)] { game_.device().online = on; };
    if (command == "autopilot") return [this, on = readSwitch(words)] { game_.autopilot().setOn(on); };
    if (command == "expect") return std::bind(require, readCondition(words, log_));
    if (command == "until")
        return [this, condition = readCondition(words, log_)] {
            // On a timeout the condition is asked once more, so that the Failure tells what it
            // found at the end. Should it hold by then, the line passes.
            if (!game_.runUntil([&] { return !condition(); })) require(condition);
        };
    if (command == "shot") return [this, file = words.word("a file")] { saveShot(game_.engine(), file); };

    Action action = command == "ui" ? [this] { listElements(); } : readInput(command, words);
    // Comes after the reading, so an unknown command is reported as such even before the game has
    // started.
    if (!game_.isStarted()) throw Failure("the game has not been started");
    return action;
}

Script::Action Script::readSet(Words& words) {
    const std::string key = words.word("a key"), kind = words.word("int, float or text");
    PrefValue value;
    if (kind == "text") {
        // Takes the whole remainder, inner blanks included, and may be empty.
        value = words.rest();
    } else if (kind == "float") {
        value = static_cast<float>(words.number("a float", -3.4e38, 3.4e38));
    } else if (kind == "int") {
        // A double holds every 32-bit int exactly, so the range test and the test for a fraction
        // lose nothing: 3.0 passes and 2.5 does not.
        const double number = words.number("an int", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (number != std::floor(number)) throw Failure("{} is not an int", number);
        value = static_cast<int>(number);
    } else {
        throw Failure("\"{}\" is not int, float or text", kind);
    }
    return [key, value] { prefs().setRaw(key, value); };
}

Script::Action Script::readInput(const std::string& command, Words& words) {
    if (command == "tap" || command == "hold") {
        const std::string target = words.word("a target");
        const Seconds duration = command == "hold" ? words.duration() : 0s;
        // The target is looked up when the action runs, after the check that there is a game to
        // look in.
        return [=, this] { game_.press(pointToTap(target), duration); };
    }
    if (command == "drag") {
        const std::string target = words.word("a target");
        // Scripts count y downwards and points count it upwards, hence the minus: "0 100" becomes
        // (0, -100). Braces make sure that x is read first.
        const Vec2 by{words.number("a distance", -1e5, 1e5), -words.number("a distance", -1e5, 1e5)};
        return [=, this] {
            const Vec2 from = pointToDrag(target);
            game_.drag(from, from + by);
        };
    }
    if (command == "press") {
        const std::vector<Key> keys = readKeys(words);
        const Seconds duration = words.empty() ? 0s : words.duration();
        return [=, this] { game_.hold(keys, duration); };
    }
    if (command == "type") return [this, text = words.rest()] { game_.type(text); };
    if (command == "monkey")
        return [this, steps = static_cast<long>(words.number("a number of steps", 0, 1e9))] {
            // The try is the body of the loop, so a Failure can give the number of its step,
            // counted from 1. Together with the seed it tells how far to replay.
            for (long step = 0; step < steps; ++step) try {
                    monkeyStep(game_, monkeyRandom_);
                } catch (const std::exception& error) {
                    throw Failure("step {}: {}", step + 1, error.what());
                }
        };
    if (command == "home")
        return [this, moves = words.empty() ? 30 : static_cast<int>(words.number("a number of moves", 1, 1000))] {
            goHome(game_, moves);
        };
    throw Failure("\"{}\" is not a command", command);
}

void Script::listElements() const {
    for (const VisibleElement& element : visibleElements()) {
        std::string text;
        // Each element has to stay on one line with tabs between its fields, so a line break is
        // written as "\n" and a tab becomes a space.
        for (const char c : element.text) text += c == '\n' ? "\\n" : std::string(1, c == '\t' ? ' ' : c);
        // The printed y is the distance from the top of the screen to the top of the box: on a
        // screen 720 high, a box reaching up to 700 gives 20. Tappable prints as 1 or 0.
        const Box& box = element.box;
        out_ << fmt::format("{}\t{:.0f}\t{:.0f}\t{:.0f}\t{:.0f}\t{:d}\t{}\n", element.node->path(), box.min.x,
                            world().screenSize.y - box.max.y, box.size().x, box.size().y, element.tappable, text);
    }
    // Lets a program that reads the output through a pipe see the list at once.
    out_.flush();
}

}  // namespace qv::play
