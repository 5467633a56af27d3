// Flat triangles that are drawn over the 3D scene: how the interface reaches the renderer.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace qv {

struct OverlayVertex {
    Vec2 position;  ///< Pixels from the screen's bottom left corner.
    Vec2 uv;
    Pixel color;  ///< Multiplies the texture.
};

/// One draw call.
struct OverlayBatch {
    TexturePtr texture;
    IVec2 clipMin, clipMax;  ///< Pixels from the bottom left; nothing is drawn outside.
    int firstIndex = 0, indexCount = 0;
};

/// Batches are drawn in order and blended by their alpha, whichever way their triangles wind.
struct Overlay {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayBatch> batches;
    bool hidesScene = false;  ///< Something opaque covers the whole screen, so the 3D scene need not be drawn.
};

}  // namespace qv
