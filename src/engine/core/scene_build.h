// A scene is built in slices, one a frame, so that the loading bar moves. A builder is a coroutine that reports the
// share of its work done after each slice:
//
//     SceneBuild buildHarbour(Node& scene) {
//         buildQuay(scene);
//         co_yield 0.6f;
//         buildCranes(scene);
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace qv {

class Node;

class [[nodiscard]] SceneBuild {
public:
    struct promise_type {
        float progress = 0;
        std::exception_ptr failure;

        SceneBuild get_return_object() { return SceneBuild(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float share) {
            progress = share;
            return {};
        }
        void return_void() { progress = 1; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    SceneBuild(SceneBuild&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~SceneBuild() {
        if (handle_) handle_.destroy();
    }

    /// Does one slice of the work. False when there is none left.
    bool step() {
        if (!isDone()) handle_.resume();
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        return !isDone();
    }
    bool isDone() const { return handle_.done(); }
    /// 0..1.
    float progress() const { return handle_.promise().progress; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit SceneBuild(Handle handle) : handle_(handle) {}
    Handle handle_;
};

using SceneBuilder = std::function<SceneBuild(Node& scene)>;

}  // namespace qv
