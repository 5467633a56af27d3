// Draws the main camera's view with the overlay on top. It is started after the Window and stopped before it.
//
//     renderer.draw(overlay);
//     window.swap();
#pragma once

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/render/overlay.h"

namespace qv {

/// Shadows, render targets and the overlay included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer : public Service<Renderer>, public Tracked {
public:
    Renderer();
    ~Renderer();

    void draw(const Overlay& overlay);
    /// Draws the frame into a picture of `world().screenSize`, instead of the window.
    Pixmap screenshot(const Overlay& overlay);
    /// Of the last frame drawn.
    const FrameStats& stats() const;
    /// Waits until all drawing is done.
    void finish();
    /// Sends every mesh and texture of the world, hidden ones too, and prepares their shaders, so that nothing stalls
    /// when it first comes into view. `draw` does so by itself after a scene has loaded or the quality has changed.
    void warmUp();

private:
    class Frame;
    std::unique_ptr<Frame> frame_;
};

}  // namespace qv
