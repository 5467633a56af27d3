#include "vehicle/wheel.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float highestInArch = 0.12f;  ///< Metres. Any higher and the wheel would show through the wing.

}  // namespace

Pose Wheel::hubPose() const {
    return {hub + axis::up * std::min(compression - lift, highestInArch),
            fromEuler({0, steerAngle, hub.x > 0 ? -camber : camber})};
}

void Wheel::roll(float metres) {
    spinAngle = std::fmod(spinAngle + glm::degrees(metres / hub.y), 360.f);
}

Pose Wheel::localPose() const {
    const Pose still = hubPose();
    return {still.position, still.rotation * glm::angleAxis(glm::radians(spinAngle), axis::right)};
}

}  // namespace qv
