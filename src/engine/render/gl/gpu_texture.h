// A texture's copy in the graphics context.
#pragma once

#include <optional>

#include "engine/render/gl/canvas.h"
#include "engine/render/texture.h"

namespace qv {

class GpuTexture : public GpuCopy {
public:
    /// Binds the texture to the active unit, having made it or brought it up to date. `fine` blends between mipmaps.
    static GpuTexture& bind(const Texture& texture, bool fine = false);

    gl::TextureName name;

    // Of a render target
    std::optional<gl::Canvas> canvas;
    std::optional<long> drawnInFrame;

private:
    void allocate(const Texture& texture);

    GLint filter_ = 0;  ///< 0 until the texture has its storage.
};

}  // namespace qv
