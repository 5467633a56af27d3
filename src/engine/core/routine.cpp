/*
 * Moves coroutines along: each wait leaves a condition in the promise, and Routines::resume asks
 * it once a frame until it holds. The running list owns the routines, while callers get a weak
 * handle that reads as not running once the routine is gone.
 */
#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace qv {

bool Routine::advance() {
    promise_type& promise = handle_.promise();
    if (promise.isDue && !promise.isDue()) return false;
    // Cleared before resuming, because the body sets a new condition at its next wait; clearing it
    // afterwards would wipe that one.
    promise.isDue = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle_.done();
}

Wait wait(Seconds duration) {
    return Wait([due = world().time() + duration - timeTolerance] { return world().time() >= due; });
}

Wait waitUnscaled(Seconds duration) {
    return Wait([due = world().unscaledTime() + duration - timeTolerance] { return world().unscaledTime() >= due; });
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait waitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool RunningRoutine::isRunning() const {
    const auto state = state_.lock();
    return state && !state->ended && state->owner;
}

void RunningRoutine::stop() {
    // Just a mark: the coroutine is destroyed when resume clears the list, so a routine can stop
    // itself while it runs.
    if (const auto state = state_.lock()) state->ended = true;
}

RunningRoutine Routines::start(Tracked& owner, Routine routine) {
    const auto state = std::make_shared<RunningRoutine::State>(std::move(routine), owner, world().frame());
    running_.push_back(state);
    if (state->routine.advance()) state->ended = true;
    RunningRoutine started;
    started.state_ = state;
    return started;
}

void Routines::stopAllOf(const Tracked& owner) {
    for (const auto& state : running_)
        if (state->owner.get() == &owner) state->ended = true;
}

void Routines::resume() {
    const long frame = world().frame();
    // By index: a routine may start others.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        RunningRoutine::State& state = *running_[i];
        // A routine started this frame has already run to its first wait; skipping it here makes
        // even nextFrame() last until the following frame.
        if (state.ended || !state.owner || state.startFrame == frame) continue;
        if (state.routine.advance()) state.ended = true;
    }
    std::erase_if(running_, [](const auto& state) { return state->ended || !state->owner; });
}

}  // namespace qv
