// The measurements of the driving scene. A race is a full grid on the first racing level, with the autopilot in it.
#pragma once

#include "bench/benchmarks.h"

namespace qv::bench {

std::vector<Benchmark> driveBenchmarks();

}  // namespace qv::bench
