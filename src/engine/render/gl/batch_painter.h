// Issues the draw calls of a pass into the bound framebuffer.
#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/surface_shaders.h"
#include "engine/render/renderer.h"

namespace qv::gl {

struct PassOptions {
    ShaderKind::Role role = ShaderKind::Role::Surface;
    int shadowTaps = 0;
    bool flipped = false;  ///< The projection mirrors the picture, which turns the winding round.
    bool fineTextures = false;
    bool rehearsal = false;  ///< Draws one triangle of each batch: enough to make the driver prepare for it.
};

class BatchPainter {
public:
    explicit BatchPainter(FrameStats& stats) : stats_(stats) {}

    void setView(const ViewUniforms& view);
    void draw(std::span<const Batch> batches, const PassOptions& pass);

private:
    void apply(const DrawState& state, const PassOptions& pass);

    FrameStats& stats_;
    SurfaceShaders shaders_;
    Buffer view_, instances_;
};

}  // namespace qv::gl
