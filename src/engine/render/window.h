// The game's window and its graphics context. Its events are read by the input service.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace qv {

struct WindowOptions {
    std::string title;
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display and shows nothing: for screenshots and benchmarks.
    bool vsync = true;
};

/// Keeps `world().screenSize` at its size in pixels.
class Window : public Service<Window>, public Tracked {
public:
    /// Throws FatalError when there is no display, or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Shows what has been drawn.
    void swap();

private:
    struct Native;

    void measure();

    std::unique_ptr<Native> native_;
};

}  // namespace qv
