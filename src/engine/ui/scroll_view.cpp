/*
 * Moves one content child along an axis. While a pointer holds it, `onDrag` places the content and
 * `onFrame` only measures the speed. Otherwise `coast` carries the fling on and draws the content
 * to `target_` or back to the nearer end, for as long as `isMoving_` is set. Each of these ways
 * goes through `setOffset`, which fires `scrolled`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/world.h"
#include "engine/ui/painter.h"

namespace qv {
namespace {

constexpr float friction = 3;         ///< Rate a second at which a fling dies away.
constexpr float edgeFriction = 30;    ///< The same, beyond an end.
constexpr float glideRate = 14;       ///< Rate a second at which a glide or the spring closes its distance.
constexpr float speedSmoothing = 25;  ///< Rate a second at which the measured speed follows the finger.
constexpr float restingSpeed = 5;     ///< Canvas units a second.
constexpr float longestStretch = 70;  ///< Canvas units that a drag can pull beyond an end.
constexpr float wheelStep = 60;       ///< Canvas units.
constexpr float revealMargin = 12;    ///< Canvas units.

// Covers a share of the distance that depends on the time passed, so the frame rate hardly
// matters: from 100 to 0 at rate 14, a frame of 1/60 s gives about 79. The last 0.1 is skipped,
// since the curve alone would only creep closer.
float approach(float value, float target, float rate, float seconds) {
    const float next = glm::mix(target, value, std::exp(-rate * seconds));
    return std::abs(next - target) < 0.1f ? target : next;
}

}  // namespace

// The sign makes the offset grow as the content moves towards its starting side: up or right for
// 1, down or left for -1.
ScrollView::ScrollView(Side start)
    : axis_(start == Side::Top || start == Side::Bottom),
      sign_(start == Side::Top || start == Side::Right ? 1 : -1),
      content_(rectOf(node().addChild("content")).dock(start, 0)) {
    takesFocus = false;
}

float ScrollView::offset() const {
    return forward(content_.position());
}

float ScrollView::range() const {
    return std::max(content_.extent()[axis_] - length(), 0.f);
}

// Does not clamp, because a drag and the spring both pass through places beyond the ends.
void ScrollView::setOffset(float offset) {
    if (offset == this->offset()) return;
    Vec2 position = content_.position();
    position[axis_] = offset * sign_;
    content_.setPosition(position);
    scrolled();
}

void ScrollView::setValue(float share) {
    // `range()` reads extents, so the layout has to be current first.
    layOut(node());
    stop();
    setOffset(clamp01(share) * range());
}

void ScrollView::glideTo(float offset) {
    layOut(node());
    stop();
    target_ = std::clamp(offset, 0.f, range());
    isMoving_ = true;
}

void ScrollView::stop() {
    speed_ = 0;
    target_.reset();
}

bool ScrollView::scrollBy(float distance) {
    // Counts from where a running glide will end, so quick steps add up: two of 60 from offset 0
    // lead to 120, however far the first has come.
    const float from = target_.value_or(offset());
    if (std::clamp(from + distance, 0.f, range()) == from) return false;
    glideTo(from + distance);
    return true;
}

void ScrollView::reveal(const Rect& part) {
    // Its parent sets its length: something that has just been shown beside it may take room from it.
    layOut(*node().parent());
    const Box box = part.screenBox().bounds(glm::inverse(content_.toScreen())).grown(revealMargin);
    // The offset at which the part begins exactly at the start of the window.
    const float near = sign_ > 0 ? content_.extent()[axis_] - box.max[axis_] : box.min[axis_];
    // Moves no further than needed. With a length of 100, `near` 150 and a size of 40, offset 0
    // goes to 90 and offset 200 goes to 150. The outer minimum wins, so a part longer than the
    // window shows its beginning.
    glideTo(std::min(std::max(target_.value_or(offset()), near + box.size()[axis_] - length()), near));
}

void ScrollView::onFrame() {
    const float seconds = world().unscaledFrameTime();
    if (seconds <= 0) return;
    if (pointer_)
        speed_ = approach(speed_, (offset() - std::exchange(lastOffset_, offset())) / seconds, speedSmoothing, seconds);
    else if (isMoving_)
        coast(seconds);
}

void ScrollView::coast(float seconds) {
    // Without a target, `allowed` is the present offset, or the nearer end when the content is
    // beyond it.
    const float now = offset(), allowed = std::clamp(target_.value_or(now), 0.f, range());
    speed_ *= std::exp(-(now == allowed ? friction : edgeFriction) * seconds);
    if (std::abs(speed_) < restingSpeed) speed_ = 0;
    isMoving_ = speed_ != 0 || now != allowed;
    // Once at rest, the next `scrollBy` counts from the real offset again.
    if (!isMoving_) target_.reset();
    setOffset(approach(now, allowed, glideRate, seconds) + speed_ * seconds);
}

void ScrollView::onPress(const Press& press) {
    if (pointer_) return;
    stop();
    pointer_ = press.pointer;
    grabbedAt_ = lastOffset_ = offset();
}

void ScrollView::onDrag(const Press& press) {
    if (pointer_ != press.pointer) return;
    // Measured from the start of the press, not from the last event, so the stretch below never
    // builds on itself.
    const float wanted = grabbedAt_ + forward(rect().fromScreen(press.position) - rect().fromScreen(press.start));
    const float allowed = std::clamp(wanted, 0.f, range()), beyond = wanted - allowed;
    // The pull starts at half the finger's movement and nears 70 without reaching it: 140 beyond
    // the end gives 70 * 140 / 280 = 35.
    setOffset(allowed + longestStretch * beyond / (std::abs(beyond) + 2 * longestStretch));
}

void ScrollView::onRelease(const Press& press, Release release) {
    if (pointer_ != press.pointer) return;
    pointer_.reset();
    if (release == Release::Cancelled) speed_ = 0;
    // Set after a cancelled drag as well, so that content left beyond an end springs back.
    isMoving_ = true;
    // Comes last, so an override can call `glideTo` without its state being overwritten.
    onLetGo(speed_);
}

bool ScrollView::wantsDrag(Vec2 direction) const {
    return range() > 0 && std::abs(direction[axis_]) >= std::abs(direction[1 - axis_]);
}

bool ScrollView::onWheel(float steps) {
    scrollBy(-steps * wheelStep);
    // True even at an end, unlike `onKey`, which returns false when nothing is left to scroll.
    return range() > 0;
}

bool ScrollView::onKey(Key key) {
    return scrollBy(-forward(directionOf(key)) * wheelStep);
}

void ScrollView::arrange() {
    // The content may have become shorter.
    if (offset() > range()) isMoving_ = true;
}

void ScrollView::affect(Placed& placed) const {
    placed.clip = placed.visibleBox();
}

void ScrollView::draw(Painter& painter) {
    constexpr float thickness = 3, leastShare = 0.1f;
    if (barColor.a == 0 || range() == 0) return;
    // The bar takes the share of the content that is in sight: a length of 200 with a range of 600
    // gives 200 * 200 / 800 = 50. It never falls below a tenth of the length.
    const float size = length() * std::max(length() / (length() + range()), leastShare);
    const float share = clamp01(sign_ > 0 ? 1 - value() : value());
    Box bar{Vec2(0), Vec2(thickness)};
    bar.min[axis_] = (length() - size) * share;
    bar.max[axis_] = bar.min[axis_] + size;
    painter.sprite(Sprite::circle(), bar, {barColor});
}

}  // namespace qv
