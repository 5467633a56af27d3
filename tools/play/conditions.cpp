/*
 * Turns the words of a script line into a check that can be called again and again. readCondition
 * takes the words apart once, so a malformed line fails there, before anything is checked. The
 * function it returns looks at the game, the saved keys or the log anew on each call.
 */
#include "play/conditions.h"

#include "engine/ui/text.h"
#include "foundation/culture.h"
#include "foundation/scene_names.h"
#include "play/playtest.h"
#include "play/targets.h"

namespace qv::play {
namespace {

using Objection = std::optional<std::string>;

// The finding is built by the caller even when the condition holds, so building it must work in
// both cases.
Objection unless(bool holds, std::string found) {
    return holds ? Objection() : std::move(found);
}

// Commas count as grouping: "1,250" is read as 1250.
std::optional<double> numberIn(std::string text) {
    std::erase(text, ',');
    return parseNumber(text);
}

/// A label is matched by the text as it was set, by the same in logical order, or by its value as a number.
bool reads(const std::string& shown, const std::string& wanted) {
    // The first numberIn(shown) is needed because two texts that are not numbers both give an
    // empty optional, and those compare equal.
    return shown == wanted || shown == shape(wanted).str() || (numberIn(shown) && numberIn(shown) == numberIn(wanted));
}

bool holdsValue(const PrefValue& stored, const std::string& wanted) {
    const std::optional<double> number = parseNumber(wanted);
    if (const auto* text = std::get_if<std::string>(&stored))
        return *text == wanted || (number && number == parseNumber(*text));
    if (const auto* whole = std::get_if<int>(&stored)) return number == *whole;
    // The wanted number is narrowed to float first, since 0.1 as a double differs from a stored
    // 0.1f. The bound keeps the narrowing inside the range of float.
    return number && std::abs(*number) < 1e38 && static_cast<float>(*number) == std::get<float>(stored);
}

Objection checkScene(const std::string& name) {
    // The boot scene is a loading screen itself.
    if (world().sceneName() != name) return "the scene is " + world().sceneName();
    return unless(name == sceneNames::boot || !isBetweenScenes(), "a loading screen is up");
}

Objection checkText(const std::string& target, const std::string& wanted) {
    const std::vector<VisibleElement> parts = visibleParts(target);
    if (parts.empty()) return "it is hidden or does not exist";
    std::vector<std::string> texts;
    for (const VisibleElement& part : parts)
        if (!part.text.empty()) texts.push_back(part.text);
    // A visible target without text counts as reading "", so the message still has something to
    // quote.
    if (texts.empty()) texts.emplace_back();
    return unless(std::ranges::any_of(texts, [&](const std::string& text) { return reads(text, wanted); }),
                  fmt::format("it reads \"{}\"", fmt::join(texts, "\", \"")));
}

Objection checkKey(const std::string& name, const std::string& wanted) {
    const PrefValue* stored = prefs().findRaw(name);
    // A missing key meets only the word "absent".
    return unless(stored ? holdsValue(*stored, wanted) : wanted == "absent", "it is " + describeKey(name));
}

Objection checkTidy() {
    const std::vector<std::string> problems = untidy();
    return unless(problems.empty(), fmt::format("{}", fmt::join(problems, "; ")));
}

}  // namespace

Condition readCondition(Words& words, LogRecord& log) {
    const std::string kind = words.word("a condition");
    if (kind == "key") {
        // Taken in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and rest() must come second.
        const std::string name = words.word("a key");
        return std::bind(checkKey, name, words.rest());
    }
    if (kind == "log") {
        if (words.empty()) throw Failure("a text is missing");
        // Holds the log by reference, so the log must outlive the condition.
        return [&log, text = words.rest()] { return unless(log.expect(text), "no such line was logged"); };
    }

    // Conditions on keys and the log come before this, so they can be read without a world.
    if (!World::exists()) throw Failure("the game has not been started");
    if (kind == "tidy") return checkTidy;
    if (kind == "quit")
        return [] { return unless(world().isQuitRequested(), "the game has not quit, or something holds it"); };
    if (kind == "scene") return std::bind(checkScene, words.word("a scene"));
    if (kind == "text") {
        const std::string target = words.word("a target");
        return std::bind(checkText, target, words.rest());
    }
    if (kind == "visible" || kind == "hidden")
        return [wanted = kind == "visible", target = words.word("a target")] {
            return unless(visibleParts(target).empty() != wanted, wanted ? "it is not visible" : "it is visible");
        };
    throw Failure("\"{}\" is not a condition", kind);
}

std::string describeKey(const std::string& name) {
    // In the order of PrefValue's alternatives, as index() picks the name.
    constexpr const char* kinds[] = {"int", "float", "text"};
    const PrefValue* stored = prefs().findRaw(name);
    if (!stored) return "absent";
    return std::visit([&](const auto& value) { return fmt::format("{} {}", kinds[stored->index()], value); }, *stored);
}

}  // namespace qv::play
