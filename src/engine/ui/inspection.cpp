#include "engine/ui/inspection.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/follower.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace qv {
namespace {

constexpr float slack = 1;               ///< Pixels by which things may touch.
constexpr float dimmingCoverage = 0.4f;  ///< A panel with this alpha or more pushes text into the background.
/// A name over the scene stays bright and moves, so through anything less than this it is still read.
constexpr float hidingCoverage = 0.95f;

template <class T>
T* live(const Placed& placed) {
    T* widget = placed.node().get<T>();
    return widget && widget->isLive() ? widget : nullptr;
}

std::string textOf(const Placed& placed) {
    if (const TextField* field = live<TextField>(placed)) return field->text();
    const Label* label = live<Label>(placed);
    return label && !label->isIcon() ? label->text() : "";
}

class Inspector {
public:
    std::vector<std::string> run() {
        for (const Placed& placed : screen_.elements()) {
            if (const Label* label = live<Label>(placed); label && label->alpha() > 0) checkText(placed, *label);
            if (live<Button>(placed)) checkButton(placed);
        }
        return std::move(problems_);
    }

private:
    struct Line {
        const Placed* placed;
        Box box;
        bool follows;  ///< A point of the scene.
    };

    void report(const Placed& placed, const std::string& problem) {
        std::string line = placed.node().path() + ": " + problem;
        if (std::ranges::find(problems_, line) == problems_.end()) problems_.push_back(std::move(line));
    }

    void checkText(const Placed& placed, const Label& label) {
        const TextBlock& block = label.block(placed.extent);
        for (const TextLine& line : block.lines) {
            const Box box = line.box.bounds(placed.toScreen).overlap(placed.clip);
            if (box.isEmpty()) continue;
            // A text that overflows may well reach past the edge too; that is one fault.
            if (!block.fits)
                report(placed, "the text overflows its box");
            else if (isCutByTheEdge(placed) && !isCovered(placed, box, dimmingCoverage))
                report(placed, "the screen's edge cuts the text");
            for (const char32_t character : line.visual)
                if (findGlyph(character, label.style().font).index == 0)
                    report(placed, fmt::format("no font has U+{:04X}", static_cast<unsigned>(character)));
            // What follows the scene may pass behind the interface, and one name behind another, but not be read
            // through the text of a panel.
            if (!label.isIcon()) checkOverlap({&placed, box, placed.node().findAbove<Follower>() != nullptr});
        }
    }

    void checkOverlap(const Line& line) {
        for (const Line& below : lines_) {
            const Box shared = line.box.overlap(below.box).grown(-slack);
            if (below.placed != line.placed && !(line.follows && below.follows) && !shared.isEmpty() &&
                !isCovered(*below.placed, shared, below.follows ? hidingCoverage : dimmingCoverage))
                report(*line.placed, "the text overlaps " + below.placed->node().path());
        }
        lines_.push_back(line);
    }

    bool isCovered(const Placed& text, const Box& part, float enough) const {
        return std::any_of(&text + 1, &screen_.elements().back() + 1, [&](const Placed& above) {
            return coverage(above) * above.alpha >= enough && above.visibleBox().contains(part);
        });
    }

    /// The most that any of its pictures hides: a soft shadow may lie under a solid panel.
    static float coverage(const Placed& placed) {
        float most = 0;
        for (const auto& component : placed.node().components())
            if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->isLive())
                most = std::max(most, image->coverage());
        return most;
    }

    void checkButton(const Placed& placed) {
        if (isCutByTheEdge(placed)) report(placed, "the screen's edge cuts the button");
    }

    /// Partly on the screen. What is wholly off it counts as hidden, and a list scrolls its items past its edges.
    static bool isCutByTheEdge(const Placed& placed) {
        return !placed.visibleBox().grown(-slack).isEmpty() &&
               !Canvas::screenBox().grown(slack).contains(placed.box()) && !placed.node().findAbove<ScrollView>();
    }

    Screen screen_;
    std::vector<Line> lines_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<VisibleElement> visibleElements() {
    const Screen screen;
    std::vector<VisibleElement> visible;
    for (const Placed& placed : screen.elements()) {
        if (placed.visibleBox().isEmpty()) continue;
        const bool tappable = live<Control>(placed) && !input().isBlocked() && screen.tapPoint(placed.node());
        visible.push_back({&placed.node(), placed.visibleBox(), tappable, textOf(placed)});
    }
    return visible;
}

std::optional<Vec2> tapPoint(const Node& node) {
    return input().isBlocked() ? std::nullopt : Screen().tapPoint(node);
}

std::vector<std::string> untidy() {
    return Inspector().run();
}

}  // namespace qv
