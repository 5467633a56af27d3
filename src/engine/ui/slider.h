// Picks a number in a range, by dragging or with the arrow keys.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace qv {

struct SliderRange {
    float least = 0, most = 1;
    bool wholeNumbers = false;
};

class Slider : public Control {
public:
    /// `start` is the side of the least value.
    explicit Slider(const SliderRange& range = {}, Side start = Side::Left);

    float value() const { return value_; }
    /// Held to the range. Fires `changed` if that is another value than before.
    void setValue(float value);
    void setValueQuietly(float value);
    const SliderRange& range() const { return range_; }
    Signal<> changed;

    Ref<Rect> handle;  ///< Travels along its parent.
    Ref<Image> fill;

    void onPress(const Press& press) override { onDrag(press); }
    void onDrag(const Press& press) override;
    bool wantsDrag(Vec2) const override { return true; }
    bool onKey(Key key) override;
    void arrange() override;

private:
    /// From a share of the range to one of the rectangle, and back.
    float oriented(float share) const { return isReversed_ ? 1 - share : share; }

    SliderRange range_;
    int axis_;
    bool isReversed_;
    float value_;
};

}  // namespace qv
