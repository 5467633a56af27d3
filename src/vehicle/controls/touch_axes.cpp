#include "vehicle/controls/touch_axes.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

constexpr float springRate = 7;     ///< Full travels a second.
constexpr float hubRadius = 0.4f;   ///< Share of the wheel's radius.
constexpr float stickReach = 0.6f;  ///< Share of the stick's radius at which it gives full lock.
constexpr float lightestThrottle = 0.15f;
constexpr float pedalReach = 0.7f;  ///< Share of the way from a pedal's middle to its ends over which it changes.

}  // namespace

void TouchAxis::onPress(const Press& press) {
    if (!pointer_) pointer_ = press.pointer;
    onDrag(press);
}

void TouchAxis::onDrag(const Press& press) {
    if (pointer_ != press.pointer) return;
    const auto across = [this](Vec2 pixel) { return rect().fromScreen(pixel) / rect().extent() * 2.f - 1.f; };
    value_ = std::clamp(valueAfter(across(press.position - press.movement), across(press.position)), -1.f, 1.f);
}

void TouchAxis::onRelease(const Press& press, Release) {
    if (pointer_ == press.pointer) pointer_.reset();
}

void TouchAxis::onFrame() {
    if (!pointer_) value_ = moveToward(value_, 0, springRate * world().unscaledFrameTime());
}

float TouchWheel::valueAfter(Vec2 from, Vec2 to) const {
    // Near the hub a small slip would be a large angle, so there the wheel acts as if held by its top.
    const bool onHub = std::min(glm::length(from), glm::length(to)) < hubRadius;
    const float clockwise = onHub ? to.x - from.x : std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to));
    return value() + glm::degrees(clockwise) / fullLock;
}

void TouchWheel::arrange() {
    picture->setAngle(-value() * fullLock);
}

float TouchStick::valueAfter(Vec2, Vec2 to) const {
    return to.x / stickReach;
}

void TouchStick::arrange() {
    knob->setPosition({value() * stickReach * rect().extent().x / 2, 0});
}

float GradualPedal::valueAfter(Vec2, Vec2 to) const {
    return glm::mix(lightestThrottle, 1.f, clamp01((to.y / pedalReach + 1) / 2));
}

void GradualPedal::arrange() {
    level->setFill(value());
}

}  // namespace qv
