// The measurements of local-network play, in matches between real processes on loopback.
#pragma once

#include "bench/benchmarks.h"

namespace qv::bench {

std::vector<Benchmark> matchBenchmarks();

}  // namespace qv::bench
