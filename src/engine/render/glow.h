// The halo of a lamp: a soft spot of light at its node that faces the camera. All are drawn in one call.
#pragma once

#include "engine/core/node.h"
#include "engine/render/layers.h"

namespace qv {

class Glow : public Listed<Glow> {
public:
    Glow(Color color, float size, bool directed = false) : color(color), size(size), directed(directed) {}

    Color color;    ///< Alpha is its strength.
    float size;     ///< Metres across.
    bool directed;  ///< Shines along the node's forward axis, and is not seen from behind.
    Layers layers = mainLayer;
};

}  // namespace qv
