#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"

namespace {

/// Whether this is a new process, which is to do one measurement and end. The parent returns once that has happened. So
/// no figure gains from the caches of those before it, or pays for their memory.
bool inOwnProcess(std::string_view name) {
    const pid_t child = fork();
    if (child == 0) return true;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw qv::FatalError("{} was not measured.", name);
    return false;
}

}  // namespace

// runProgram catches all that the game throws; only a fault in the option table itself could escape, and that ends
// the program as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace qv;
    using bench::Benchmark;

    CLI::App commandLine("Measures Quvaro 3, and prints a name, a value and a unit on each line.", "quvaro-bench");
    play::PlayOptions options;
    std::vector<std::string> names;
    commandLine.add_flag("--window", options.window, "Draw in a window");
    commandLine.add_option("NAME", names, "What to measure; everything, unless given");

    return runProgram(commandLine, argc, argv, [&] {
        setPrintedLogLevel(LogLevel::Error);
        const std::vector<Benchmark> all = bench::benchmarks();
        std::vector<Benchmark> chosen;
        for (const std::string& name : names) {
            const auto match = std::ranges::find(all, name, &Benchmark::name);
            if (match == all.end()) throw FatalError("There is no benchmark named {}.", name);
            chosen.push_back(*match);
        }
        for (const Benchmark& benchmark : names.empty() ? all : chosen) {
            if (!inOwnProcess(benchmark.name)) continue;
            fmt::print("{} {:.3f} {}\n", benchmark.name, benchmark.measure(options), benchmark.unit);
            break;
        }
        return 0;
    });
}
