#include "vehicle/steering.h"

#include <algorithm>

#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float dt = World::physicsStep;

constexpr float turnInRate = 5, returnRate = 8;  ///< Of the steering wheel, in full locks a second.
constexpr float handbrakeSlide = glm::radians(55.f);
constexpr float slideRate = glm::radians(90.f);        ///< A second, at which the wanted slide changes.
constexpr float slowestSlide = 4, fullSlideSpeed = 9;  ///< Metres a second.

// At full strength, each a second.
constexpr float yawHold = 14;
constexpr float travelHold = 1.5f;
constexpr float slideHold = 4;
constexpr float slideSpeedHold = 0.4f;

constexpr float strongestYawHelp = 7;  ///< Radians a second squared: a hard knock still spins the car.
constexpr float strongestTravelHelp = 2, strongestSlidePush = 2;  ///< Metres a second squared.

float planSpeed(const Steering::Motion& motion) {
    return std::hypot(motion.velocity.x, motion.velocity.z);
}

/// 0 at parking speeds and backward, where the aids would only be in the way, to 1.
float underWay(const Steering::Motion& motion) {
    if (motion.crabbing || motion.velocity.z <= 0) return 0;
    return clamp01((planSpeed(motion) - slowestSlide) / (fullSlideSpeed - slowestSlide));
}

float beyond(float value, float limit) {
    return value - std::clamp(value, -limit, limit);
}

}  // namespace

Steering::Steering(const VehicleTuning& tuning)
    : linearSteerHelp(tuning.linearSteerHelp),
      angularSteerHelp(tuning.angularSteerHelp),
      wheelbase_(tuning.size.wheelbase),
      lock_(glm::radians(tuning.steerLock)),
      peakSlip_(glm::radians(tuning.peakSlipAngle)) {}

float Steering::tightestTurn(float speed, float grip) const {
    return std::min(std::tan(lock_) / wheelbase_, grip / std::max(speed * speed, 1.f));
}

void Steering::step(const VehicleInput& input, const Motion& motion, const Handling& handling) {
    const bool returning = (input.steer - position_) * position_ < 0;
    position_ = moveToward(position_, input.steer, (returning ? returnRate : turnInRate) * dt);
    const float speed = planSpeed(motion), active = underWay(motion);
    slide_ = speed > 1 ? std::atan2(-motion.velocity.x, std::abs(motion.velocity.z)) : 0;

    const float depth = std::max(glm::radians(handling.slideAngle) * input.throttle, handbrakeSlide * input.handbrake);
    wantedSlide_ = moveToward(wantedSlide_, position_ * depth * active, (1 + 2 * input.handbrake) * slideRate * dt);
    sliding_ = clamp01(std::abs(wantedSlide_) / peakSlip_);

    const float rolling = std::atan(wheelbase_ * tightestTurn(speed, motion.grip));
    const float reach = motion.crabbing ? std::min(lock_, 4 * rolling) : rolling + 0.3f * peakSlip_ * active;
    const float counterSteer = -beyond(slide_, 0.8f * peakSlip_) * active;
    angle_ = std::clamp(position_ * reach + counterSteer, -lock_, lock_);
}

float Steering::wantedYawRate(const Motion& motion, Vec3 pull) const {
    const float speed = planSpeed(motion);
    const float gripping = position_ * tightestTurn(speed, motion.grip) * speed - slideHold * beyond(slide_, peakSlip_);
    // Turning as fast as the path bends keeps the slide as it is.
    const float pathRate = glm::cross(motion.velocity, pull).y / (speed * speed);
    return glm::mix(gripping, pathRate + slideHold * (wantedSlide_ - slide_), sliding_);
}

/// Left to its tyres, a weak car would stall in a slide and a strong one would run away in ever wider circles.
float Steering::slidePush(const Motion& motion, const Handling& handling, float tyrePush) const {
    if (handling.slideAngle <= 0) return 0;
    const float shortfall = handling.slideSpeed / kmhPerMetreASecond - planSpeed(motion);
    const float wanted = std::clamp(shortfall * slideSpeedHold, -strongestSlidePush, strongestSlidePush);
    return (wanted - tyrePush) * sliding_ * clamp01(std::abs(slideAngle()) / handling.slideAngle);
}

Steering::Help Steering::help(const VehicleInput& input, const Motion& motion, const Handling& handling,
                              Vec3 tyrePull) const {
    const float active = underWay(motion);
    if (!steeringHelper || active <= 0) return {};
    const Vec3 along = Vec3(motion.velocity.x, 0, motion.velocity.z) / planSpeed(motion);
    const float bend =
        std::clamp(-motion.velocity.x * travelHold * linearSteerHelp, -strongestTravelHelp, strongestTravelHelp);
    const float push = slidePush(motion, handling, glm::dot(tyrePull, along)) * input.throttle;
    const Vec3 linear = glm::cross(axis::up, along) * bend + along * push;
    const float yaw = (wantedYawRate(motion, tyrePull + linear) - motion.yawRate) * yawHold * angularSteerHelp;
    return {linear * active, std::clamp(yaw, -strongestYawHelp, strongestYawHelp) * active};
}

}  // namespace qv
