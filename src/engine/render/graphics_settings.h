// The player's choices of how much is drawn. They last as long as the world, with or without a renderer.
#pragma once

#include "engine/core/world.h"

namespace qv {

enum class Quality {
    Low = 0,     ///< No shadows.
    Medium = 1,  ///< Shadows.
    High = 2,    ///< Finer shadows that reach farther, and smooth edges.
};

struct GraphicsSettings : Component {
    Quality quality = Quality::Medium;
    bool fog = true;
    bool particles = true;  ///< Off stops those that are `optional`.
};

inline GraphicsSettings& graphics() {
    return world().root().getOrAdd<GraphicsSettings>();
}

}  // namespace qv
