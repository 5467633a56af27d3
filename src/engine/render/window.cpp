/*
 * Opens an SDL window with an OpenGL ES 3 context and publishes its size in pixels to the world,
 * once at the start and again in each input phase. The video system must be up before the window,
 * and the window before the context; the native state holds them in that order, so they are
 * released in reverse, also when opening fails halfway.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/render/gl/handle.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables in its globals, which look like leaks once it has been unloaded. Keeping it
// loaded hides no real leak, as a suppression would.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace qv {
namespace {

constexpr IVec2 smallestWindow{480, 270};

/// Left to choose, SDL would fall back without a word on a driver that shows nothing.
const char* videoDrivers(bool offscreen) {
    if (offscreen) return "offscreen";
    // The hint set from this result overrides the environment, so a driver asked for there has to
    // be passed on here.
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && *asked) return asked;
    // SDL tries the names from left to right.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

class Video {
public:
    explicit Video(bool offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(offscreen), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw FatalError("No display was found to open the game's window on ({}).", SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Uint32 flagsFor(const WindowOptions& options) {
    if (options.offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

// Members are destroyed from last to first: `life` ends while the context still exists, and the
// video system closes after the window. Keep this order.
struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    gl::ContextLife life;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.offscreen)) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.x, options.size.y, flagsFor(options)));
    // Without a window the context stays null, so one check covers both failures.
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) throw FatalError("No window with OpenGL ES 3 can be opened: {}", SDL_GetError());

    if (!options.offscreen) {
        // A window asked for at 320 x 400 gets a minimum of 320 x 270, so the limit never enlarges
        // it.
        const IVec2 smallest = glm::min(smallestWindow, options.size);
        SDL_SetWindowMinimumSize(native_->window.get(), smallest.x, smallest.y);
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    }
    // Gives the world a valid size before the first input phase.
    measure();
    world().on(Phase::Input).connect(*this, [this] { measure(); });
}

// Defined here because Native is incomplete in the header.
Window::~Window() = default;

void Window::swap() {
    SDL_GL_SwapWindow(native_->window.get());
}

void Window::measure() {
    IVec2 size{0};
    // Pixels, which can outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    world().screenSize = glm::max(size, 1);
}

}  // namespace qv
