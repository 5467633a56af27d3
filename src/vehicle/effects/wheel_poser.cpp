#include "vehicle/effects/wheel_poser.h"

#include "engine/core/node.h"

namespace qv {

WheelPoser::WheelPoser(Vehicle& car, const std::array<Ref<Node>, 4>& hubs, Node& groundShadow)
    : car_(car), hubs_(hubs), shadow_(groundShadow), shadowRest_(groundShadow.position()) {}

void WheelPoser::onLateFrame() {
    for (int i = 0; i < 4; ++i) hubs_[i]->setPose(car_.wheels[i].localPose());
    layShadow();
}

/// On the plane through the bottoms of the four tyres, so that it stays put while the body dives and leans.
void WheelPoser::layShadow() {
    shadow_.setShown(car_.wheelsOnGround() >= 2);
    std::array<Vec3, 4> feet;
    for (int i = 0; i < 4; ++i) {
        const Wheel& wheel = car_.wheels[i];
        feet[i] = {wheel.hub.x, wheel.compression - wheel.lift, wheel.hub.z};
    }
    const Vec3 ahead = feet[FrontLeft] + feet[FrontRight] - feet[RearLeft] - feet[RearRight];
    const Vec3 across = feet[FrontRight] + feet[RearRight] - feet[FrontLeft] - feet[RearLeft];
    const Quat tilt = facing(ahead, glm::normalize(glm::cross(ahead, across)));
    shadow_.setPose({(feet[0] + feet[1] + feet[2] + feet[3]) / 4.f + tilt * shadowRest_, tilt});
}

}  // namespace qv
