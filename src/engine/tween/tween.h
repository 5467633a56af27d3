// Tweens change a value over time. One starts from whatever the value is when its delay is over, runs on game time
// unless told otherwise, and ends with its target.
//
//     tween(panel).move({0, 0}, 0.3s).ease(Ease::OutBack).delay(0.1s);
//     co_await tween(shade).fade(0, 0.5s).unscaled();
//     sequence(*this).then(tween(card).scale(1, 0.3s)).pause(2s).call([this] { close(); });
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/tween/timeline.h"

namespace qv {

/// A handle to a running tween or sequence. Empty by default; copies are the same tween.
class Tween {
public:
    Tween() = default;
    /// Starts the timeline.
    explicit Tween(std::shared_ptr<Timeline> timeline);

    Tween ease(Ease ease) { return set(&Timeline::ease, ease); }
    Tween delay(Seconds delay) { return set(&Timeline::delay, delay); }
    /// Runs on while game time is stopped.
    Tween unscaled(bool unscaled = true) { return set(&Timeline::unscaled, unscaled); }
    Tween loop(Loop loop, int cycles = Timeline::forever) {
        return set(&Timeline::loop, loop).set(&Timeline::cycles, cycles);
    }
    /// Called at the end; not when the tween is stopped or its target is gone.
    Tween onDone(std::function<void()> action) { return set(&Timeline::onDone, std::move(action)); }

    bool isRunning() const { return timeline_ && !timeline_->stopped && timeline_->owner; }
    /// Leaves the value where it is.
    void stop();

    /// A routine can wait until the tween has ended or been stopped.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    template <class Field>
    Tween set(Field Timeline::*field, Field value) {
        if (timeline_) (*timeline_).*field = std::move(value);
        return *this;
    }

    std::shared_ptr<Timeline> timeline_;
};

/// Tweens, pauses and calls in a set order. Give a tween its ease and delay before adding it; the sequence decides
/// whether all of it runs on unscaled time.
class Sequence : public Tween {
public:
    explicit Sequence(Tracked& owner);

    /// After everything so far.
    Sequence then(const Tween& part) { return at(timeline_->duration, part); }
    /// Together with the part added last.
    Sequence with(const Tween& part) { return at(schedule().lastStart(), part); }
    Sequence at(Seconds start, const Tween& part);
    Sequence pause(Seconds duration);
    Sequence call(std::function<void()> action);

private:
    Schedule& schedule() const { return static_cast<Schedule&>(*timeline_); }
};

inline Sequence sequence(Tracked& owner) {
    return Sequence(owner);
}

struct Shake {
    float strength = 1;  ///< The furthest that the value strays.
    int frequency = 10;  ///< Changes of direction a second.
    bool fades = true;
};

/// How far a shake has strayed at `progress` (0..1): nowhere at both ends.
Vec3 shakeOffset(const Shake& shake, Seconds duration, float progress);

/// Runs all tweens, in the order they were started, so of two on the same value the later one shows.
class Tweens : public Service<Tweens>, public Tracked {
public:
    Tweens();

    void start(std::shared_ptr<Timeline> timeline);
    void stopAllOf(const Tracked& owner);

private:
    void advance();

    std::vector<std::shared_ptr<Timeline>> running_;
};

/// The tweens of one target. Each verb needs the matching getter and setter: `fade` needs `alpha()` and `setAlpha()`.
template <class T>
class TweensOf {
public:
    explicit TweensOf(T& target) : target_(target) {}

    /// Any value: `get(target)` reads it and `set(target, value)` writes it.
    template <class Value>
    Tween change(auto get, auto set, Value to, Seconds duration) const {
        return start(duration, [=](T& target) {
            return [=, &target, from = Value(std::invoke(get, target))](float progress) {
                std::invoke(set, target, progress == 1 ? to : Value(from + (to - from) * progress));
            };
        });
    }
    /// A field of the target: `tween(*this).field(&Lamp::glow, 1.f, 0.2s)`.
    template <class Value, class Holder>
    Tween field(Value Holder::*member, std::type_identity_t<Value> to, Seconds duration) const {
        return change(
            member, [member](T& target, Value value) { target.*member = value; }, to, duration);
    }
    /// A number that belongs to nothing, handed to `show` at each step.
    Tween count(float from, float to, Seconds duration, const std::function<void(float)>& show) const {
        return change([from](T&) { return from; }, [show](T&, float value) { show(value); }, to, duration);
    }

    Tween fade(float alpha, Seconds duration) const { return change(&T::alpha, &T::setAlpha, alpha, duration); }
    Tween color(Color color, Seconds duration) const { return change(&T::color, &T::setColor, color, duration); }
    Tween fill(float share, Seconds duration) const { return change(&T::fill, &T::setFill, share, duration); }
    Tween value(float value, Seconds duration) const { return change(&T::value, &T::setValue, value, duration); }

    /// A node's position, or the anchored position of a rectangle of the interface.
    template <class U = T>
    Tween move(decltype(std::declval<U>().position()) to, Seconds duration) const {
        return change(&T::position, &T::setPosition, to, duration);
    }
    /// The local position of a rectangle of the interface.
    Tween moveLocal(Vec2 to, Seconds duration) const {
        return change(&T::localPosition, &T::setLocalPosition, to, duration);
    }
    Tween moveX(float x, Seconds duration) const { return moveAlong(0, x, duration); }
    Tween moveY(float y, Seconds duration) const { return moveAlong(1, y, duration); }

    template <class U = T>
    Tween scale(decltype(std::declval<U>().scale()) to, Seconds duration) const {
        return change(
            &T::scale, [](T& target, auto scale) { target.setScale(scale); }, to, duration);
    }
    Tween scale(float to, Seconds duration) const { return scale(decltype(target_.scale())(to), duration); }
    Tween shakeScale(Shake shake, Seconds duration) const {
        const auto begin = [=](T& target) {
            return [=, &target, rest = target.scale()](float progress) {
                target.setScale(rest + decltype(rest)(shakeOffset(shake, duration, progress)));
            };
        };
        return start(duration, begin).ease(Ease::Linear);
    }

    /// A rectangle's angle in degrees, through as many full turns as lie between.
    Tween turn(float angle, Seconds duration) const { return change(&T::angle, &T::setAngle, angle, duration); }

    /// Stops every tween of the target, and the sequences that it owns.
    const TweensOf& stop() const {
        Tweens::current().stopAllOf(target_);
        return *this;
    }

private:
    Tween start(Seconds duration, auto begin) const {
        return Tween(std::make_shared<Change>(target_, duration, [begin, &target = target_] { return begin(target); }));
    }
    Tween moveAlong(int axis, float to, Seconds duration) const {
        const auto set = [axis](T& target, float value) {
            auto position = target.position();
            position[axis] = value;
            target.setPosition(position);
        };
        return change([axis](T& target) { return target.position()[axis]; }, set, to, duration);
    }

    T& target_;
};

template <std::derived_from<Tracked> T>
TweensOf<T> tween(T& target) {
    return TweensOf<T>(target);
}
template <class T>
TweensOf<T> tween(const Ref<T>& target) {
    return TweensOf<T>(*target);
}

}  // namespace qv
