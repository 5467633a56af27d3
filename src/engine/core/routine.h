// Routines: functions that wait. One returns Routine, is started with `run(...)` and ends with its owner.
//
//     Routine Lamp::blink() {
//         node().show();
//         co_await wait(0.5s);
//         node().hide();
//     }
//
// A routine outlives the call that started it: it takes its parameters by value, and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"

namespace qv {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> isDue;  ///< Asked once a frame while the routine waits.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the present one is over. True once the routine has ended.
    bool advance();

    // Awaiting a routine runs it to its end as a part of the caller.
    bool await_ready() { return advance(); }
    void await_suspend(Handle caller) {
        caller.promise().isDue = [this] { return advance(); };
    }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// What a routine awaits. Every wait lasts until the next frame at least.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().isDue = std::move(isOver_); }
    void await_resume() const {}

private:
    std::function<bool()> isOver_;
};

/// On game time, which stands still while the game is paused.
Wait wait(Seconds duration);
Wait waitUnscaled(Seconds duration);
Wait nextFrame();
Wait waitUntil(std::function<bool()> condition);

/// A routine that has been started. Empty by default.
class RunningRoutine {
public:
    bool isRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void stop();

private:
    friend class Routines;
    struct State {
        Routine routine;
        Ref<Tracked> owner;
        long startFrame;
        bool ended = false;
    };
    std::weak_ptr<State> state_;
};

/// All running routines. The world resumes them once a frame, in the order they were started.
class Routines {
public:
    /// Runs the routine up to its first wait at once.
    RunningRoutine start(Tracked& owner, Routine routine);
    void stopAllOf(const Tracked& owner);
    void stopAll() { running_.clear(); }
    void resume();

private:
    std::vector<std::shared_ptr<RunningRoutine::State>> running_;
};

}  // namespace qv
