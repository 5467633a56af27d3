// Hands input to the controls, and turns the interface into triangles. It lays out only when one of the two happens.
#pragma once

#include <map>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/focus.h"

namespace qv {

/// Needs the World and the Input.
class Ui : public Service<Ui>, public Tracked {
public:
    Ui();

    /// Valid until the next call.
    const Overlay& buildOverlay();

    /// The topmost element that stops a pointer at that pixel, or null. `Screen` answers several questions at once.
    Node* topAt(Vec2 pixel) const { return Screen().topAt(pixel); }
    /// All that would, topmost first.
    std::vector<Node*> allAt(Vec2 pixel) const { return Screen().allAt(pixel); }

    /// The control under the mouse when the interface was last drawn, or null.
    Control* hovered() const { return hovered_.get(); }
    Focus& focus() { return focus_; }
    /// Leaves the arrows and the gamepad's buttons to the game, until given null or the driver is gone. Tab still
    /// works.
    void setDriver(Tracked* driver);

    /// A key that went down and that no control took, such as Escape on a screen with no way back.
    Signal<Key> unanswered;
    Color focusColor{1};

private:
    struct Grip {
        Ref<Control> control;
        Press press;
        bool isDragging = false;
    };

    void handle(const PointerEvent& event);
    void handle(const WheelEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void handle(const PadAxisEvent&) {}
    void handle(const FocusLostEvent&);

    void press(const PointerEvent& event);
    void drag(int pointer, Vec2 position);
    void endGrip(int pointer, Release release);
    void keyDown(const KeyEvent& event);
    void holdWithKey(Key key, Control& control);
    void endKeyHold(Key key, Release release);
    /// Ends the presses on controls that have been hidden or made unusable, or all of them.
    void cancelPresses(bool all);
    void drawFocusRing(const Screen& screen);

    std::map<int, Grip> grips_;  ///< By pointer.
    std::map<Key, Ref<Control>> keyHolds_;
    Focus focus_;
    Ref<Control> hovered_;
    Ref<Tracked> driver_;
    Atlas atlas_;
    Overlay overlay_;
};

inline Ui& ui() {
    return Ui::current();
}

}  // namespace qv
