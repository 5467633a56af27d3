// The state of pointers, keys and gamepad in this frame. Events from the window and events injected by a script take
// the same way, at the start of a frame.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/input/events.h"

namespace qv {

class Devices;

/// A finger on the screen, or the mouse while its button is held.
struct Pointer {
    int id = mousePointer;
    Vec2 position{0};                   ///< Pixels from the bottom left.
    Vec2 movement{0};                   ///< Pixels, in this frame.
    bool began = false, ended = false;  ///< In this frame; a quick tap has both.

    bool isTouch() const { return id != mousePointer; }
};

class Input : public Service<Input>, public Tracked {
public:
    Input();
    ~Input();

    /// Reads the real devices from now on. There must be a window.
    void listenToWindow();
    /// Takes effect at the start of the next frame.
    void inject(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Fires for each event that is not swallowed, after the state below has taken it in.
    Signal<const InputEvent&> happened;

    /// In the order they went down, with those that ended in this frame.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    /// Where the mouse is, once it has moved.
    std::optional<Vec2> mouse() const { return mouse_; }
    /// Steps in this frame; positive is away from the player.
    float wheel() const { return wheel_; }

    /// Held, or pressed and let go again within this frame.
    bool isDown(Key key) const { return !isTyping() && (held_ | pressed_)[index(key)]; }
    bool wasPressed(Key key) const { return !isTyping() && pressed_[index(key)]; }
    bool wasReleased(Key key) const { return released_[index(key)]; }
    /// For Shift and Control: held at the event being handled, while typing too.
    bool isModifierHeld(Key key) const { return held_[index(key)]; }
    float axis(PadAxis axis) const { return isBlocked() ? 0 : axes_[static_cast<int>(axis)]; }

    /// Swallows every event from this moment on, and cancels the presses under way, until `owner` unblocks or is gone.
    void block(Tracked& owner);
    void unblock(Tracked& owner) { std::erase(blockers_, Ref<Tracked>(owner)); }
    bool isBlocked() const;

    /// While a text field has the keyboard, the game sees no key as down. Null gives it back.
    void setTypist(Tracked* field);
    bool isTyping() const { return static_cast<bool>(typist_); }
    /// The system's clipboard; empty without a window.
    std::string pastedText() const;

private:
    static int index(Key key) { return static_cast<int>(key); }

    void beginFrame();
    void releaseAll();
    // Each returns whether the event is worth passing on.
    bool take(const PointerEvent& event);
    bool take(const WheelEvent& event);
    bool take(const KeyEvent& event);
    bool take(const TextEvent&) { return !isBlocked(); }
    bool take(const PadAxisEvent& event);
    bool take(const FocusLostEvent&);

    std::unique_ptr<Devices> devices_;
    std::vector<InputEvent> queue_;
    std::vector<Ref<Tracked>> blockers_;
    Ref<Tracked> typist_;

    std::vector<Pointer> pointers_;
    std::optional<Vec2> mouse_;
    float wheel_ = 0;
    std::bitset<keyCount> held_, pressed_, released_;
    std::array<float, static_cast<int>(PadAxis::RightTrigger) + 1> axes_{};
};

inline Input& input() {
    return Input::current();
}

}  // namespace qv
