// What fixed scenery and moving bodies have in common: they take up room while their node is live.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace qv {

/// A set of the layers below. Rays choose by it what they can hit.
using Layers = std::uint32_t;

namespace layer {
constexpr Layers ground = 1;    ///< Roads and terrain.
constexpr Layers obstacle = 2;  ///< Walls, barriers and buildings.
constexpr Layers body = 4;      ///< Everything that moves.
constexpr Layers scenery = ground | obstacle;
constexpr Layers all = scenery | body;
}  // namespace layer

struct Surface {
    enum class Kind { Paved, Dirt, Grass };
    Kind kind = Kind::Paved;
    float grip = 1;  ///< For what rolls on it, as a share of dry asphalt's.
};

class Collider : public Component {
public:
    Layers layer() const { return layer_; }
    const Surface& surface() const { return surface_; }

protected:
    Collider(Layers layer, Surface surface) : layer_(layer), surface_(surface) {}

private:
    Layers layer_;
    Surface surface_;
};

}  // namespace qv
