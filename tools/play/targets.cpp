/*
 * Resolves a script's name for a node into the node, its visible parts or a point to touch. Every
 * lookup walks the live tree anew, so no result is kept from one frame to the next. Pointers
 * returned here are owned by the tree.
 */
#include "play/targets.h"

#include "play/playtest.h"

namespace qv::play {
namespace {

void collectMatches(Node& node, const std::string& ending, std::vector<Node*>& matches) {
    // A node that is not live rules out everything below it too.
    if (!node.isLive()) return;
    // The slash in front makes whole names match: "/Play" fits "Menu/Play" but not
    // "Menu/AutoPlay". Comparing the name first avoids building most paths.
    if (!node.name().empty() && ending.ends_with(node.name()) && ("/" + node.path()).ends_with(ending))
        matches.push_back(&node);
    for (Node& child : node.children()) collectMatches(child, ending, matches);
}

}  // namespace

Node* findTarget(const std::string& target) {
    std::vector<Node*> matches;
    collectMatches(world().root(), "/" + target, matches);
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    // A full path wins over longer ones with the same end: "Play" means the node at "Play", not
    // "Menu/Play". Two nodes with that very path remain a Failure.
    if (std::ranges::count(matches, target, &Node::path) == 1) return *std::ranges::find(matches, target, &Node::path);
    throw Failure("{} could be {} or {}", target, matches[0]->path(), matches[1]->path());
}

std::vector<VisibleElement> visibleParts(const std::string& target) {
    const Node* node = findTarget(target);
    if (!node) return {};
    std::vector<VisibleElement> parts = visibleElements();
    std::erase_if(parts, [node](const VisibleElement& element) { return !element.node->isWithin(*node); });
    return parts;
}

Vec2 pointToTap(const std::string& target) {
    const Node* node = findTarget(target);
    if (!node) throw Failure("{} is hidden or does not exist", target);
    const std::optional<Vec2> point = tapPoint(*node);
    if (!point) throw Failure("{} cannot be tapped now", node->path());
    return *point;
}

Vec2 pointToDrag(const std::string& target) {
    const std::vector<VisibleElement> parts = visibleParts(target);
    if (parts.empty()) throw Failure("{} is hidden or does not exist", target);
    // Visible parts imply that the target was found, so the pointer is not null. When no tap
    // reaches it, the drag starts at the centre of its rearmost visible part.
    return tapPoint(*findTarget(target)).value_or(parts.front().box.center());
}

}  // namespace qv::play
