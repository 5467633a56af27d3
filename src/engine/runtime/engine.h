// All services of one run of a game, started and stopped in the right order. The clock, the random source, the device
// and the saved keys are the caller's, and must outlive it.
#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace qv {

class Engine : public Service<Engine> {
public:
    /// Without a window the game runs unseen. Throws FatalError when the window cannot be had.
    explicit Engine(const std::optional<WindowOptions>& window = {}, AudioOutput sound = AudioOutput::None);
    ~Engine();

    /// Draws the present frame into the window; without one, nothing.
    void draw();
    /// Needs no window.
    Pixmap screenshot();

private:
    World world_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    Tweens tweens_;
    Input input_;
    Physics physics_;
    Audio audio_;
    Ui ui_;
};

}  // namespace qv
