// What the three programs share: their common options, and ending on one clear line when something is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace qv {

struct GameOptions {
    std::filesystem::path profile;  ///< Empty leaves the choice to the program.
    bool legacy = false;
    IVec2 size{1280, 720};
};

/// Adds --profile, --legacy and --size.
void addGameOptions(CLI::App& commandLine, GameOptions& options);

/// Reads the arguments and runs `body`. Returns its exit code, or 2 after a bad option and 1 after any other failure.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body);

}  // namespace qv
