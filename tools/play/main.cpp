#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "play/script.h"

// runProgram catches all that the game throws; only a fault in the option table itself could escape, and that ends
// the program as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace qv;

    CLI::App commandLine("Plays Quvaro 3 from a script; docs/play.md lists its lines.", "quvaro-play");
    play::PlayOptions options;
    std::string file;
    bool verbose = false;
    addGameOptions(commandLine, options.game);
    commandLine.add_option("--seed", options.seed, "Seeds the game's random source");
    commandLine.add_flag("--window", options.window, "Draw every frame in a window");
    commandLine.add_flag("--real-time", options.realTime, "Keep to the wall clock");
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    commandLine.add_option("SCRIPT", file, "The script, or - for standard input")->required();

    return runProgram(commandLine, argc, argv, [&] {
        setPrintedLogLevel(verbose ? LogLevel::Info : LogLevel::Warning);
        std::ifstream lines(file);
        if (file != "-" && (!lines || std::filesystem::is_directory(file)))
            throw FatalError("The script {} cannot be read.", file);
        play::Script(options, std::cout).run(file == "-" ? std::cin : lines);
        return 0;
    });
}
