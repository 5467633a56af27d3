/*
 * Plays random input into a Playtest, and steers it back to a garage by name. Each random step
 * picks a control, point or key and hands it to the Playtest, which runs the frames in which it
 * takes effect. All choices draw from the caller's Random, so the order of the draws is part of
 * what a seed reproduces. The way home draws nothing: it looks at the screen afresh before each
 * move. Both begin by restarting a game that has quit, as no frame can run after that.
 */
#include "play/monkey.h"

#include "engine/ui/inspection.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/scene_names.h"

namespace qv::play {
namespace {

Vec2 anyPoint(Random& random) {
    // Braces draw x before y; the arguments of an ordinary function call would have no fixed
    // order.
    return Vec2{random.unit(), random.unit()} * Vec2(world().screenSize);
}

Vec2 anyControl(Random& random) {
    std::vector<VisibleElement> controls = visibleElements();
    std::erase_if(controls, [](const VisibleElement& element) { return !element.tappable; });
    // An empty list is never picked from. With no control, or one that has no tap point, any point
    // on the screen serves.
    const std::optional<Vec2> point = controls.empty() ? std::nullopt : tapPoint(*random.pick(controls).node);
    return point ? *point : anyPoint(random);
}

Key anyKey(Random& random) {
    // Up stands twice among the eight, so this list alone gives it 0.6 * 2/8 = 15% of the draws.
    constexpr Key common[] = {Key::Up, Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape, Key::Enter, Key::Tab};
    return random.chance(0.6f) ? random.pick(common) : static_cast<Key>(random.below(keyCount));
}

bool isHome() {
    const std::string& scene = world().sceneName();
    return (scene == sceneNames::garage || scene == sceneNames::legacyGarage) && !isBetweenScenes();
}

std::string lowered(std::string text) {
    // The cast matters for names in UTF-8: std::tolower is undefined for a negative char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The first tappable control, front to back, whose name is one of `names`.
const VisibleElement* controlNamed(const std::vector<VisibleElement>& elements,
                                   std::initializer_list<const char*> names) {
    // Elements come back to front, hence the reversal. The result points into `elements`, which
    // must outlive it.
    for (const VisibleElement& element : elements | std::views::reverse) {
        if (!element.tappable) continue;
        const std::string name = lowered(element.node->name());
        if (std::ranges::find(names, name) != names.end() && tapPoint(*element.node)) return &element;
    }
    return nullptr;
}

std::string tappableOnScreen() {
    std::vector<std::string> paths;
    for (const VisibleElement& element : visibleElements())
        if (element.tappable) paths.push_back(element.node->path());
    return paths.empty() ? "nothing" : fmt::format("{}", fmt::join(paths, ", "));
}

/// A player who has left the game starts it again.
void startAgainIfQuit(Playtest& game) {
    if (world().isQuitRequested()) game.restart();
}

void anyStep(Playtest& game, Random& random) {
    constexpr const char* texts[] = {"7", "Sara", "سلام دنیا", "{0}%s,", "۱۲۳ abc", "\xff"};
    const int roll = random.below(100);
    // Multiplying two draws favours short times: 0.5 and 0.4 give 0.2 s. Both are drawn whatever
    // the roll.
    const Seconds moment(random.unit() * random.unit());
    if (roll < 50) return game.press(anyControl(random));
    if (roll < 56) return game.press(anyControl(random), moment);
    if (roll < 61) return game.press(anyPoint(random));
    if (roll < 70) {
        // Drawn in a statement of its own, so that the start always comes before the end in the
        // random sequence.
        const Vec2 from = anyControl(random);
        return game.drag(from, anyPoint(random));
    }
    if (roll < 82) return game.hold({anyKey(random)}, moment);
    if (roll < 85) return game.type(random.pick(texts));
    game.runFor(moment);
}

}  // namespace

void monkeyStep(Playtest& game, Random& random) {
    startAgainIfQuit(game);
    try {
        anyStep(game, random);
    } catch (const Failure&) {
        // Only a quit may cut a step short.
        if (!world().isQuitRequested()) throw;
    }
}

void goHome(Playtest& game, int moves) {
    // Whatever leads straight to a garage comes first. Otherwise Escape and the buttons that close what is open take
    // turns, as Escape may open the pause menu that the garage button is on, or do nothing while a dialog is up.
    startAgainIfQuit(game);
    std::vector<std::string> tried;
    bool escapeLast = false;
    // The check for home comes before the count, so the last move is still followed by a look: 3
    // moves allow 4 looks.
    for (int move = 0;; ++move) {
        game.settle();
        if (isHome()) return;
        if (move == moves)
            throw Failure("no garage after {} moves ({}) in {}; it shows {}", moves, fmt::join(tried, ", "),
                          world().sceneName(), tappableOnScreen());
        const std::vector<VisibleElement> elements = visibleElements();
        const VisibleElement* control = controlNamed(elements, {"garage", "leave", "exit", "home"});
        if (!control && escapeLast) control = controlNamed(elements, {"back", "close", "cancel", "resume", "ok"});
        const std::optional<Vec2> point = control ? tapPoint(*control->node) : std::nullopt;
        // A tap clears this, so without a garage button the next move is Escape again; after an
        // Escape a closing button may have its turn.
        escapeLast = !point;
        if (point) {
            tried.push_back(control->node->path());
            game.press(*point);
        } else {
            tried.emplace_back("Escape");
            game.hold({Key::Escape}, 0s);
        }
        game.runFor(1.5s);
    }
}

}  // namespace qv::play
