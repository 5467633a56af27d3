// The calendar: the real one, or a virtual one that moves only with the frames, so that a run repeats exactly.
#pragma once

#include <chrono>
#include <optional>

#include "engine/core/service.h"

namespace qv {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Seconds>;

class Clock : public Service<Clock> {
public:
    /// Noon UTC on 1 January 2026.
    static constexpr DateTime virtualEpoch{Seconds(1767268800)};

    /// Follows the machine's calendar.
    Clock() = default;
    /// A virtual clock.
    explicit Clock(DateTime start) : virtualNow_(start) {}

    DateTime now() const { return (virtualNow_ ? *virtualNow_ : DateTime(std::chrono::system_clock::now())) + offset_; }
    /// Sets the calendar forward or back without running the game.
    void jump(Seconds amount) { offset_ += amount; }
    /// Called once a frame; only a virtual clock needs it.
    void tick(Seconds frame) {
        if (virtualNow_) offset_ += frame;
    }

private:
    std::optional<DateTime> virtualNow_;
    Seconds offset_{0};
};

inline DateTime now() {
    return Clock::current().now();
}

}  // namespace qv
