// Helps tests whose machines talk through real sockets.
#pragma once

#include <thread>

#include "support/frames.h"

namespace qv::test {

/// Runs frames until the condition holds. False after a minute of real time.
[[nodiscard]] inline bool comesTrue(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; !condition(); std::this_thread::sleep_for(1ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runFrames();
    }
    return true;
}

}  // namespace qv::test
