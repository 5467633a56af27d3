/*
 * Counts the fingers and keys that hold a button, and turns the count into signals and feedback.
 * `animate` moves glow and depth toward the present state and shrinks the placement; `draw` then
 * lays a light and a dark sheet over the area.
 */
#include "engine/ui/button.h"

#include "engine/core/world.h"
#include "engine/ui/painter.h"

namespace qv {
namespace {

constexpr Seconds feedbackTime = 0.07s;
constexpr float sinkDistance = 2;  ///< Canvas units that the longer sides move in.
constexpr float glowAlpha = 0.14f, pressAlpha = 0.2f;

}  // namespace

void Button::onKeyPress() {
    if (holds_++ == 0) pressed();
}

void Button::onKeyRelease(Release release) {
    if (--holds_ > 0) return;
    // Before `clicked`, whose listeners thus find the button no longer held. Only the last release
    // decides whether it is a click.
    released();
    if (release == Release::Inside) clicked();
}

bool Button::answersTo(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Button::animate(Placed& placed) {
    if (!showsFeedback) return;
    const Seconds now = world().unscaledTime();
    // The share of a full change since the last call: 0.035s moves halfway.
    const auto step = static_cast<float>((now - std::exchange(animatedAt_, now)) / feedbackTime);
    glow_ = moveToward(glow_, isHovered() && !isHeld(), step);
    depth_ = moveToward(depth_, isHeld(), step);

    // At full depth a side of 200 becomes 196, 2 units in at either end. The floor of 20 limits
    // the shrinking to a fifth.
    const float scale = 1 - depth_ * 2 * sinkDistance / std::max({placed.extent.x, placed.extent.y, 20.f});
    // The shift by half of the lost size keeps the centre in place.
    placed.toScreen *= Transform(Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(placed.extent * (1 - scale) / 2.f, 1));
}

void Button::draw(Painter& painter) {
    if (glow_ == 0 && depth_ == 0) return;
    const Sprite shape = Sprite::rounded(cornerRadius());
    painter.sprite(shape, painter.area(), {{1, 1, 1, glow_ * glowAlpha}});
    painter.sprite(shape, painter.area(), {{0, 0, 0, depth_ * pressAlpha}});
}

}  // namespace qv
