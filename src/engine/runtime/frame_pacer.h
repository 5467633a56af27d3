// Holds the frames to the world's target rate on the wall clock.
#pragma once

#include <thread>

#include "engine/core/world.h"

namespace qv {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the time since the one before.
    Seconds awaitFrame() {
        const auto period = std::chrono::nanoseconds(1s) / world().targetFrameRate;
        // A late frame is made up for by the next one, but a long stall is not.
        due_ = std::max(due_ + period, Wall::now() - period);
        std::this_thread::sleep_until(due_);
        const Wall::time_point before = std::exchange(last_, Wall::now());
        return last_ - before;
    }

private:
    using Wall = std::chrono::steady_clock;
    Wall::time_point last_ = Wall::now(), due_ = last_;
};

}  // namespace qv
