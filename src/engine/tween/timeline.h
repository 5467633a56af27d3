// The inside of a tween or a sequence: something with a length that can be shown at any moment of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace qv {

enum class Loop { Restart, BackAndForth };

class Timeline {
public:
    static constexpr int forever = -1;

    Timeline(Tracked& owner, Seconds duration) : owner(owner), duration(duration) {}
    virtual ~Timeline() = default;

    /// Shows the state `time` after the start, delay included. True at or beyond the end.
    bool seek(Seconds time);
    /// Delay and all cycles; an endless timeline counts one.
    Seconds length() const { return delay + duration * std::max(cycles, 1); }

    Ref<Tracked> owner;
    Seconds duration;
    Seconds delay{0};
    Ease ease = defaultEase;
    Loop loop = Loop::Restart;
    int cycles = 1;
    bool unscaled = false;
    std::function<void()> onDone;

    bool stopped = false;
    bool inSequence = false;  ///< Its sequence moves it; the service does not.
    Seconds elapsed{0};
    long startFrame = 0;

protected:
    /// Shows a moment within one cycle.
    virtual void show(Seconds time) = 0;
    virtual void startCycleAnew() {}

private:
    long cycle_ = 0;
};

/// One value on its way from where it is to a target.
class Change final : public Timeline {
public:
    using Apply = std::function<void(float progress)>;

    /// `begin` runs once, after the delay: it notes the start value and returns what applies a progress.
    Change(Tracked& owner, Seconds duration, std::function<Apply()> begin)
        : Timeline(owner, duration), begin_(std::move(begin)) {}

private:
    void show(Seconds time) override;

    std::function<Apply()> begin_;
    Apply apply_;
};

/// Timelines at set moments.
class Schedule final : public Timeline {
public:
    explicit Schedule(Tracked& owner) : Timeline(owner, 0s) {}

    void add(Seconds start, std::shared_ptr<Timeline> part);
    Seconds lastStart() const { return entries_.empty() ? 0s : entries_.back().start; }

private:
    struct Entry {
        Seconds start;
        std::shared_ptr<Timeline> part;
        bool done = false;
    };

    void show(Seconds time) override;
    void showEarlier(Seconds time);
    void startCycleAnew() override;

    std::vector<Entry> entries_;
    Seconds shown_{0};
};

}  // namespace qv
