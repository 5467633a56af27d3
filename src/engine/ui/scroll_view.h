// A window on content that is longer than itself. It is dragged, flung and turned with the wheel, and springs back
// from its ends. It moves on unscaled time, so it works while the game is paused.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace qv {

class ScrollView : public Control {
public:
    /// `start` is the side at which the content begins: Top for an upright list, Right for a Persian row.
    explicit ScrollView(Side start = Side::Top);

    /// The child that moves. Give it a size, or a layout that hugs its items.
    Node& content() const { return content_.node(); }

    /// Canvas units from the start.
    float offset() const;
    /// The largest offset.
    float range() const;
    /// 0 at the start, 1 at the end.
    float value() const { return range() > 0 ? offset() / range() : 0; }
    /// Jumps there and stops.
    void setValue(float share);
    void glideTo(float offset);
    void stop();
    bool isDragged() const { return pointer_.has_value(); }
    /// Fires whenever the content has moved.
    Signal<> scrolled;

    Color barColor{0};  ///< Of the thin mark that shows how far it is scrolled.

    /// Whether the keyboard may bring this part of the content into sight.
    virtual bool canReveal(const Rect&) const { return true; }
    void reveal(const Rect& part) override;

    void onFrame() override;
    void onPress(const Press& press) override;
    void onDrag(const Press& press) override;
    void onRelease(const Press& press, Release release) override;
    bool wantsDrag(Vec2 direction) const override;
    bool onWheel(float steps) override;
    bool onKey(Key key) override;
    void arrange() override;
    void affect(Placed& placed) const override;
    void draw(Painter& painter) override;

protected:
    /// The drag is over, at a speed in canvas units a second.
    virtual void onLetGo(float /*speed*/) {}
    void setOffset(float offset);
    float length() const { return rect().extent()[axis_]; }
    /// How far a movement of the content that way takes it from its start.
    float forward(Vec2 movement) const { return movement[axis_] * sign_; }

    int axis_;

private:
    void coast(float seconds);
    bool scrollBy(float distance);

    float sign_;
    Rect& content_;
    std::optional<int> pointer_;
    std::optional<float> target_;
    float grabbedAt_ = 0, lastOffset_ = 0;
    float speed_ = 0;  ///< Canvas units a second.
    bool isMoving_ = false;
};

}  // namespace qv
