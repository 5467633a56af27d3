// The measurements of quvaro-bench. Each runs the real game in a process and on a profile of its own.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "play/playtest.h"

namespace qv::bench {

struct Benchmark {
    std::string_view name, unit;
    std::function<double(const play::PlayOptions&)> measure;
};

std::vector<Benchmark> benchmarks();

}  // namespace qv::bench
