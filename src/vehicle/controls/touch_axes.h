// The on-screen controls that give more than on and off. Each follows one pointer, and springs back when it is let go.
#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace qv {

class Image;

class TouchAxis : public Control {
public:
    /// -1 left to 1 right for steering; 0..1 for a pedal.
    float value() const { return value_; }

    void onPress(const Press& press) override;
    void onDrag(const Press& press) override;
    void onRelease(const Press& press, Release) override;
    bool wantsDrag(Vec2) const override { return true; }
    void onFrame() override;
    void onSleep() override { value_ = 0; }

protected:
    TouchAxis() { takesFocus = false; }

private:
    /// The value after a pointer has gone between two points, on a scale of -1..1 across the rectangle.
    virtual float valueAfter(Vec2 from, Vec2 to) const = 0;

    std::optional<int> pointer_;
    float value_ = 0;
};

/// Turns with a finger that circles it.
class TouchWheel : public TouchAxis {
public:
    static constexpr float fullLock = 100;  ///< Degrees.

    Ref<Rect> picture;

    void arrange() override;

private:
    float valueAfter(Vec2 from, Vec2 to) const override;
};

class TouchStick : public TouchAxis {
public:
    Ref<Rect> knob;

    void arrange() override;

private:
    float valueAfter(Vec2 from, Vec2 to) const override;
};

/// Gives more throttle the higher up it is held.
class GradualPedal : public TouchAxis {
public:
    Ref<Image> level;

    void arrange() override;

private:
    float valueAfter(Vec2 from, Vec2 to) const override;
};

}  // namespace qv
