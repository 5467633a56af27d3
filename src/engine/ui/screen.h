// The whole interface at one moment, laid out and in drawing order. It answers what is where; keep it no longer than
// the interface stays as it is.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/control.h"

namespace qv {

class Screen {
public:
    enum class Purpose { HitTests, Drawing };

    explicit Screen(Purpose purpose = Purpose::HitTests);

    /// Back to front, with those that are scrolled or moved out of sight.
    const std::vector<Placed>& elements() const { return elements_; }
    const Placed* find(const Node& node) const;

    /// The topmost element that stops a pointer at that pixel, or null.
    Node* topAt(Vec2 pixel) const;
    /// All that would, topmost first.
    std::vector<Node*> allAt(Vec2 pixel) const;
    /// The control that gets a press at that pixel, or null.
    Control* controlAt(Vec2 pixel) const { return controlOver(topAt(pixel)); }
    /// A pixel within the node at which a press reaches the usable control that it is, is a part of, or holds.
    std::optional<Vec2> tapPoint(const Node& node) const;

private:
    void add(Node& node, Placed placed, Purpose purpose);

    std::vector<Placed> elements_;
    std::vector<int> stoppers_;  ///< Of the elements, those that stop pointers.
};

}  // namespace qv
