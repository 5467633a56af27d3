/*
 * Turns pointer positions and arrow keys into a value within the range, and in `arrange` turns
 * that value back into the fill and the handle's anchors. `oriented` mirrors the share in both
 * directions, so the two agree for a reversed slider.
 */
#include "engine/ui/slider.h"

namespace qv {

Slider::Slider(const SliderRange& range, Side start)
    : range_(range),
      axis_(start == Side::Top || start == Side::Bottom),
      isReversed_(start == Side::Top || start == Side::Right),
      value_(range.least) {}

void Slider::setValueQuietly(float value) {
    // The clamp would let NaN through, so the old value stays.
    if (std::isnan(value)) return;
    value_ = glm::clamp(range_.wholeNumbers ? std::round(value) : value, range_.least, range_.most);
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueQuietly(value);
    // Compared after rounding and clamping, so a drag past an end does not fire again.
    if (value_ != before) changed();
}

void Slider::onDrag(const Press& press) {
    const Rect& track = handle ? *handle->parent() : rect();
    const float share = clamp01(track.fromScreen(press.position)[axis_] / track.extent()[axis_]);
    setValue(glm::mix(range_.least, range_.most, oriented(share)));
}

bool Slider::onKey(Key key) {
    constexpr float stepsInRange = 20;
    const float direction = directionOf(key)[axis_] * (isReversed_ ? -1 : 1);
    // Keys across the slider's axis are not taken.
    if (direction == 0) return false;
    setValue(value_ + direction * (range_.wholeNumbers ? 1 : (range_.most - range_.least) / stepsInRange));
    return true;
}

void Slider::arrange() {
    // A range of a single value gives 0 instead of a division by zero.
    const float share = range_.most > range_.least ? (value_ - range_.least) / (range_.most - range_.least) : 0;
    if (fill) fill->setFill(share);
    if (!handle) return;
    Vec2 anchor = anchor::center;
    anchor[axis_] = oriented(share);
    handle->setAnchors(anchor, anchor);
}

}  // namespace qv
