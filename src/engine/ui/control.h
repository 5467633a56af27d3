// A widget that the player works, by pointer or by keyboard. A press goes to the nearest control at or above the
// element that it hits, and stays with that control until it ends or a scroll view takes it over.
#pragma once

#include "engine/input/events.h"
#include "engine/ui/widget.h"

namespace qv {

/// A pointer that is down on a control. Positions are pixels; `rect().fromScreen` brings them into the control.
struct Press {
    int pointer = mousePointer;
    Vec2 start{0}, position{0};
    Vec2 movement{0};  ///< Since the last report.
};

/// How a press ended: let go over its control, let go elsewhere, or taken away.
enum class Release { Inside, Outside, Cancelled };

class Control : public Widget {
public:
    /// One that is not usable is greyed out. It still stops pointers.
    bool isUsable() const { return usable_; }
    void setUsable(bool usable) { usable_ = usable; }
    bool isHovered() const;

    bool takesFocus = true;  ///< Tab and the arrow keys stop at it.

    virtual void onPress(const Press&) {}
    virtual void onDrag(const Press&) {}
    virtual void onRelease(const Press&, Release) {}
    /// Whether a drag that sets off this way is for this control. If not, the controls above it are asked.
    virtual bool wantsDrag(Vec2 /*direction*/) const { return false; }
    // These return false to leave the event to others.
    virtual bool onWheel(float /*steps*/) { return false; }
    virtual bool onKey(Key) { return false; }
    virtual void onText(const std::string&) {}
    virtual void onFocus(bool /*gained*/) {}
    /// A key that works the control goes down: Enter while it has the focus, or one that it `answersTo`.
    virtual void onKeyPress() {}
    virtual void onKeyRelease(Release) {}
    virtual bool answersTo(Key) const { return false; }
    /// Scrolls so that a rectangle below this control shows.
    virtual void reveal(const Rect&) {}

    /// The next control up the tree, or null.
    Control* outer() const;
    /// The corner radius of its background, for what is drawn over and round it.
    float cornerRadius() const;

    void affect(Placed& placed) const override;
    bool stopsPointer() const override { return true; }

private:
    bool usable_ = true;
};

/// The way that an arrow key points; zero for any other key.
Vec2 directionOf(Key key);
/// The live control on that node or the nearest above it, or null.
Control* controlOver(const Node* node);

}  // namespace qv
