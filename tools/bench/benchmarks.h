// The measurements of quvaro-bench. Each runs the real game in a process and on a profile of its own.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "play/playtest.h"

namespace qv::bench {

struct Benchmark {
    std::string name, unit;
    std::function<double(const play::PlayOptions&)> measure;
};

/// The same measurement of the older generation's scenes, reached as `--legacy` reaches them: "race.fps_low" becomes
/// "legacy.race_fps_low".
Benchmark inOlderGeneration(const Benchmark& newer);

std::vector<Benchmark> benchmarks();

}  // namespace qv::bench
