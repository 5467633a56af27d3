#include "play/monkey.h"

#include "engine/ui/inspection.h"

namespace qv::play {
namespace {

Vec2 anyPoint(Random& random) {
    return Vec2{random.unit(), random.unit()} * Vec2(world().screenSize);
}

Vec2 anyControl(Random& random) {
    std::vector<VisibleElement> controls = visibleElements();
    std::erase_if(controls, [](const VisibleElement& element) { return !element.tappable; });
    const std::optional<Vec2> point = controls.empty() ? std::nullopt : tapPoint(*random.pick(controls).node);
    return point ? *point : anyPoint(random);
}

Key anyKey(Random& random) {
    constexpr Key common[] = {Key::Up, Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape, Key::Enter, Key::Tab};
    return random.chance(0.6f) ? random.pick(common) : static_cast<Key>(random.below(keyCount));
}

}  // namespace

void monkeyStep(Playtest& game, Random& random) {
    constexpr const char* texts[] = {"7", "Sara", "سلام دنیا", "{0}%s,", "۱۲۳ abc", "\xff"};
    const int roll = random.below(100);
    const Seconds moment(random.unit() * random.unit());
    if (roll < 50) return game.press(anyControl(random));
    if (roll < 56) return game.press(anyControl(random), moment);
    if (roll < 61) return game.press(anyPoint(random));
    if (roll < 70) {
        const Vec2 from = anyControl(random);
        return game.drag(from, anyPoint(random));
    }
    if (roll < 82) return game.hold({anyKey(random)}, moment);
    if (roll < 85) return game.type(random.pick(texts));
    game.runFor(moment);
}

}  // namespace qv::play
