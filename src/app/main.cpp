#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "engine/core/random.h"
#include "engine/device/system_device.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/frame_pacer.h"

// runProgram catches all that the game throws; only a fault in the option table itself could escape, and that ends
// the program as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace qv;

    CLI::App commandLine(gameTitle, "quvaro");
    GameOptions options;
    bool fullscreen = false;
    addGameOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");

    return runProgram(commandLine, argc, argv, [&] {
        Clock calendar;
        RandomSource randomSource(std::random_device{}());
        SystemDevice machine;
        Prefs savedKeys(options.profile.empty() ? SystemDevice::defaultProfile() : options.profile);
        Engine engine(WindowOptions{.title = gameTitle, .size = options.size, .fullscreen = fullscreen},
                      AudioOutput::Device);
        bootGame(options);

        for (FramePacer pacer; !world().isQuitRequested();) {
            world().step(pacer.awaitFrame());
            engine.draw();
        }
        return 0;
    });
}
