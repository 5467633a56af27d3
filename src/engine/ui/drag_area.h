// Reports what pointers do on its rectangle: for a steering wheel, a joystick or the area that turns a camera.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace qv {

class DragArea : public Control {
public:
    DragArea() { takesFocus = false; }

    /// For each pointer, from its press to its release, wherever it goes in between.
    Signal<const Press&> pressed, dragged, released;
    /// Steps of the wheel over the area; positive is away from the player.
    Signal<float> wheeled;

    void onPress(const Press& press) override { pressed(press); }
    void onDrag(const Press& press) override { dragged(press); }
    void onRelease(const Press& press, Release) override { released(press); }
    bool wantsDrag(Vec2) const override { return true; }
    bool onWheel(float steps) override {
        wheeled(steps);
        return !wheeled.empty();
    }
};

}  // namespace qv
