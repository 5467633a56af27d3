/*
 * Turns a program's arguments into GameOptions, and whatever is thrown on the way into an exit
 * code. The options write through references into the caller's struct, so it must live until
 * runProgram has parsed. The body runs after that and sees the final values.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/error.h"

namespace qv {
namespace {

IVec2 parseSize(const std::string& text) {
    constexpr IVec2 least{320, 180}, most{7680, 4320};
    IVec2 size{0};
    char rest = 0;
    // The width of 5 keeps a long number from overflowing. The trailing %c catches leftovers:
    // "800x600" converts two values, "800x600p" three, and is refused. "100x100" converts, but
    // clamping changes it, so it is refused too.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || size != glm::clamp(size, least, most))
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT from {}x{} to {}x{}, not \"{}\"",
                                                         least.x, least.y, most.x, most.y, text));
    return size;
}

}  // namespace

void addGameOptions(CLI::App& commandLine, GameOptions& options) {
    commandLine.add_option("--profile", options.profile, "The folder that holds the save")->type_name("DIR");
    commandLine.add_flag("--legacy", options.legacy, "Start in the older garage");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The size in pixels")
        ->type_name("WxH");
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body) {
    try {
        commandLine.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first, or --help would end as a
        // bad option.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return 1;
    }
}

}  // namespace qv
