/*
 * Opens windows with the display variables cleared and checks that an offscreen one sets the
 * world's screen size, while an ordinary one throws unless its driver can supply OpenGL.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/world.h"

namespace qv {
namespace {

TEST(Window, RefusesToOpenUnseenUnlessAskedTo) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    World world;
    {
        const Window window({.size{320, 200}, .offscreen = true});
        EXPECT_EQ(world.screenSize, IVec2(320, 200));
    }
    EXPECT_THROW(Window({}), FatalError);

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THROW(Window({}), FatalError) << "That driver has no OpenGL.";
    // This SDL driver needs no display, so even an ordinary window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_NO_THROW(Window({}));
}

}  // namespace
}  // namespace qv
