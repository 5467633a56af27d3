// Draws an overlay into the bound framebuffer.
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"

namespace qv::gl {

class OverlayPainter {
public:
    explicit OverlayPainter(FrameStats& stats);

    void draw(const Overlay& overlay, IVec2 screen);
    /// Covers the screen with a texture whose first row is its bottom.
    void cover(const TexturePtr& texture, IVec2 screen);

private:
    void submit(const Overlay& overlay, IVec2 screen);

    FrameStats& stats_;
    Program program_;
    GLint screenSize_, premultiplied_;
    VertexArray layout_;
    Buffer vertices_, indices_;
    Texture white_{Pixmap({1, 1}, Color(1))};
};

}  // namespace qv::gl
