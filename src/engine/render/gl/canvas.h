// Lets a texture be drawn into, with a depth buffer and, if wanted, smooth edges.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace qv::gl {

class Canvas {
public:
    Canvas(const TextureName& texture, IVec2 size, bool smooth);

    void begin() const;
    /// Leaves what was drawn in the texture, and that bound for reading.
    void end() const;

private:
    struct Samples {
        Samples() {}
        Framebuffer framebuffer;
        Renderbuffer color;
    };

    IVec2 size_;
    Framebuffer framebuffer_;
    Renderbuffer depth_;
    std::optional<Samples> samples_;
};

}  // namespace qv::gl
