// The root of a tree of interface elements. It covers the screen, in units of which at least 800 x 450 are visible.
#pragma once

#include "engine/core/world.h"
#include "engine/ui/rect.h"

namespace qv {

class Canvas : public Listed<Canvas> {
public:
    static constexpr Vec2 referenceSize{800, 450};

    explicit Canvas(int order = 0) : order(order) { rectOf(node()).isCanvas_ = true; }

    /// Pixels in one unit.
    static float scale() { return std::min(screen().x / referenceSize.x, screen().y / referenceSize.y); }
    /// The screen, in units.
    static Vec2 extent() { return screen() / scale(); }
    static Transform toScreen() { return {scale(), 0, 0, 0, scale(), 0, 0, 0, 1}; }
    /// The screen, in pixels.
    static Box screenBox() { return {Vec2(0), screen()}; }

    int order;  ///< Higher is drawn later; of two equals, the one shown last.

private:
    static Vec2 screen() { return glm::max(world().screenSize, 1); }
};

}  // namespace qv
