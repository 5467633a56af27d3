// Runs the current world in tests.
#pragma once

#include "engine/core/world.h"

namespace qv::test {

constexpr Seconds frameLength = 1.0s / 60;

inline void runFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world().step(frameLength);
}

inline void runFor(Seconds duration) {
    runFrames(static_cast<int>(std::lround(duration / frameLength)));
}

}  // namespace qv::test
