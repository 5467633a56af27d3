// Which control the keyboard and the gamepad work, and how Tab and the arrows move on from it.
#pragma once

#include "engine/ui/screen.h"

namespace qv {

class Focus {
public:
    Control* control() const { return control_.get(); }
    /// Whether the keyboard brought it there, so that a ring shows it.
    bool isShown() const { return shown_ && control_; }
    void set(Control* control, bool shown);

    /// To the next control in drawing order, or the one before.
    void step(bool backward);
    /// To the nearest control that way.
    void move(Vec2 direction);

private:
    void show(Control& control);

    Ref<Control> control_;
    bool shown_ = false;
};

/// Whether the player could tap the control, after scrolling to it if need be.
bool isReachable(const Screen& screen, const Control& control);

}  // namespace qv
