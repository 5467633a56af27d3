/*
 * Shows a timeline at any moment, forward or backward. `seek` takes off the delay, finds the cycle
 * and hands the time within it to `show`; a Change then applies its eased progress, while a
 * Schedule seeks its parts in turn.
 */
#include "engine/tween/timeline.h"

#include <ranges>

#include "engine/core/world.h"

namespace qv {

bool Timeline::seek(Seconds time) {
    if (stopped || !owner) return true;
    time -= delay;
    if (time < -timeTolerance) return false;
    time = std::max(time, Seconds(0));

    // No duration means done at once, even when endless, which also keeps zero out of the
    // division. With 3 cycles of 1s, 2.5s is halfway through cycle 2, and 3s is the end of cycle
    // 2, not a cycle 3.
    const bool done = duration <= 0s || (cycles != forever && time >= duration * cycles - timeTolerance);
    const long cycle = done ? std::max(cycles, 1) - 1 : static_cast<long>(time / duration);
    const auto showIn = [&](long which, Seconds within) {
        show(loop == Loop::BackAndForth && which % 2 == 1 ? duration - within : within);
    };
    if (cycle != cycle_) {
        // A frame seldom lands on a cycle's very end, where a sequence may have something to do.
        showIn(cycle_, duration);
        if (loop == Loop::Restart) startCycleAnew();
        cycle_ = cycle;
    }
    showIn(cycle, done ? duration : time - duration * cycle);
    // Showing may run a callback that stops this timeline, and a stopped one does not report its
    // end.
    if (done && !stopped && onDone) onDone();
    return done;
}

void Change::show(Seconds time) {
    if (!apply_) apply_ = begin_();
    apply_(eased(ease, duration > 0s ? static_cast<float>(time / duration) : 1));
}

void Schedule::add(Seconds start, std::shared_ptr<Timeline> part) {
    part->inSequence = true;
    duration = std::max(duration, start + part->length());
    entries_.push_back({start, std::move(part)});
}

void Schedule::show(Seconds time) {
    if (time < shown_) {
        showEarlier(time);
    } else {
        for (Entry& entry : entries_)
            if (!entry.done && !stopped) entry.done = entry.part->seek(time - entry.start);
    }
    shown_ = time;
}

void Schedule::showEarlier(Seconds time) {
    // Last part first, so that of two on the same value the earlier one is written last and shows.
    for (Entry& entry : entries_ | std::views::reverse) {
        const Seconds begins = entry.start + entry.part->delay;
        const Seconds ends = entry.start + entry.part->length();
        if (ends < time || begins > shown_) continue;
        // A call has no length: it is not run on the way back, but made ready to run again on the
        // way forward.
        entry.done = false;
        if (begins < ends) entry.part->seek(std::max(time, begins) - entry.start);
    }
}

void Schedule::startCycleAnew() {
    shown_ = 0s;
    for (Entry& entry : entries_) entry.done = false;
}

}  // namespace qv
