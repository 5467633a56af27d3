// Wall-clock time of a piece of work.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace qv::bench {

// The clock is monotonic, so a change of the system time cannot distort the result.
inline double secondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample. An even count gives the upper middle: 1, 2, 3, 4 gives 3. The copy is
// there to be reordered.
inline double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

}  // namespace qv::bench
