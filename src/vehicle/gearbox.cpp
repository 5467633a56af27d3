/*
 * Keeps the gear, the direction and the pause while shifting. step() must run each physics step,
 * before choose(), as it brings gear into range, updates canGoReverseNow and ends the pause. Both
 * the driver's shifts and the automatic's go through shiftTo() and selectDirection(), which send
 * shifted() only on a real change.
 */
#include "vehicle/gearbox.h"

#include <algorithm>

#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float upshiftRevs = 0.94f;    ///< Share of the highest revs.
constexpr float downshiftRevs = 0.76f;  ///< The same, in the gear below.
constexpr float standstill = 3;         ///< Kilometres an hour.
constexpr float reverseDelay = 0.3f;    ///< Seconds, so that a driver can stop without backing away.
constexpr float reverseSpeed = 40;      ///< Kilometres an hour.

}  // namespace

Gearbox::Gearbox(const VehicleTuning& tuning) : shiftTime_(tuning.shiftTime) {
    const float first = 22 + 0.14f * tuning.topSpeed;
    for (int i = 0; i < tuning.gears; ++i) {
        // Spreads the top speeds from first gear to the car's own, closer together at the low end.
        // For 200 km/h and five gears, first reaches 50, second about 80 and fifth 200.
        const float top = glm::mix(first, tuning.topSpeed, std::pow(i / (tuning.gears - 1.f), 1.15f));
        gears.push_back({top, top * upshiftRevs});
    }
}

void Gearbox::shiftTo(int next) {
    if (next == gear || next < 0 || next >= std::ssize(gears)) return;
    gear = next;
    changingGear = true;
    shiftLeft_ = shiftTime_;
    shifted();
}

void Gearbox::shiftUp() {
    direction < 0 || NGear ? selectDirection(1) : shiftTo(gear + 1);
}

void Gearbox::shiftDown() {
    gear == 0 && canGoReverseNow ? selectDirection(-1) : shiftTo(gear - 1);
}

void Gearbox::selectDirection(int lever) {
    NGear = lever == 0;
    // Neutral leaves gear and direction alone, so going back to the same direction resumes the old
    // gear without a signal.
    if (NGear || (lever < 0) == (direction < 0)) return;
    direction = lever < 0 ? -1 : 1;
    gear = 0;
    shifted();
}

float Gearbox::maxSpeed() const {
    return direction < 0 ? reverseSpeed : gears[std::clamp<long>(gear, 0, std::ssize(gears) - 1)].maxSpeed;
}

void Gearbox::step(float speed) {
    // The field is public and may hold anything, while choose() uses it as an index unchecked.
    gear = std::clamp<int>(gear, 0, std::ssize(gears) - 1);
    canGoReverseNow = speed < standstill;
    shiftLeft_ -= World::physicsStep;
    if (shiftLeft_ <= 0) changingGear = false;
}

void Gearbox::choose(float speed, const VehicleInput& input) {
    chooseDirection(speed, input);
    if (direction < 0 || changingGear) return;
    // The two thresholds lie apart so that the gears do not hunt. If first tops out at 50, it
    // shifts up above 47 and second shifts down below 38.
    if (speed > gears[gear].targetSpeedForNextGear)
        shiftTo(gear + 1);
    else if (gear > 0 && speed < gears[gear - 1].maxSpeed * downshiftRevs)
        shiftTo(gear - 1);
}

void Gearbox::chooseDirection(float speed, const VehicleInput& input) {
    const bool onlyBraking = input.brake > 0.1f && input.throttle < 0.1f && input.handbrake < 0.1f;
    // Any throttle, handbrake or speed starts the count again, so only an unbroken hold of the
    // brake selects reverse.
    brakeHeld_ = onlyBraking && canGoReverseNow ? brakeHeld_ + World::physicsStep : 0;
    if (brakeHeld_ > reverseDelay)
        selectDirection(-1);
    else if (input.throttle > 0.1f && speed > -standstill)
        selectDirection(1);
}

}  // namespace qv
