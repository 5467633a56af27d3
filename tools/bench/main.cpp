#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"

int main(int argc, char** argv) {
    using namespace qv;
    using bench::Benchmark;

    CLI::App commandLine("Measures Quvaro 3, and prints a name, a value and a unit on each line.", "quvaro-bench");
    play::PlayOptions options;
    std::vector<std::string> names;
    commandLine.add_flag("--window", options.window, "Draw in a window");
    commandLine.add_option("NAME", names, "What to measure; everything, unless given");

    return runProgram(commandLine, argc, argv, [&] {
        setPrintedLogLevel(LogLevel::Warning);
        const std::vector<Benchmark>& all = bench::benchmarks();
        std::vector<Benchmark> chosen;
        for (const std::string& name : names) {
            const auto match = std::ranges::find(all, name, &Benchmark::name);
            if (match == all.end()) throw FatalError("There is no benchmark named {}.", name);
            chosen.push_back(*match);
        }
        for (const Benchmark& benchmark : names.empty() ? all : chosen) {
            fmt::print("{} {:.3f} {}\n", benchmark.name, benchmark.measure(options), benchmark.unit);
            std::fflush(stdout);
        }
        return 0;
    });
}
