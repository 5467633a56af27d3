/*
 * Ties the services to the world's life and draws frames. Without a window the engine runs but
 * draws nothing, until a screenshot opens a hidden one.
 */
#include "engine/runtime/engine.h"

#include "engine/prefs/prefs.h"

namespace qv {

Engine::Engine(const std::optional<WindowOptions>& window, AudioOutput sound) : window_(window), audio_(sound) {
    if (window) renderer_.emplace();
    if (window && !window->offscreen) input_.listenToWindow();
    world_.on(Phase::FrameEnd).connect([] { prefs().endFrame(Seconds(world().unscaledFrameTime())); });
}

Engine::~Engine() {
    world_.shutDown();
}

void Engine::draw() {
    if (!window_ || !renderer_) return;
    renderer_->draw(ui_.buildOverlay());
    window_->swap();
}

Pixmap Engine::screenshot() {
    // The window comes first, as the renderer needs its graphics context. Both are kept for later
    // screenshots.
    if (!window_) window_.emplace(WindowOptions{.size = world_.screenSize, .offscreen = true});
    if (!renderer_) renderer_.emplace();
    return renderer_->screenshot(ui_.buildOverlay());
}

}  // namespace qv
