/*
 * Poses the visible wheels, the ground shadow and the suspension rods once a frame from the state
 * of the simulated wheels. Hubs take the wheels' poses directly, while the shadow is fitted to the
 * four tyre bottoms. The rods are scaled copies of one mesh shared by all cars, and show only
 * while some wheel is lifted beyond bareLift.
 */
#include "vehicle/effects/wheel_poser.h"

#include "engine/render/mesh_builder.h"

namespace qv {
namespace {

constexpr float bareLift = 0.06f;  ///< Metres of lift from which the suspension can be seen under the body.

Model& addStruts(Node& car) {
    static const MeshPtr rod = MeshBuilder().cylinder(Vec3(0), axis::forward, 1, 5).build();
    auto& model = car.addChild("struts").add<Model>(rod, materials::lit(rgb(0x34373d)));
    model.castsShadow = false;
    return model;
}

ModelCopy rodBetween(Vec3 from, Vec3 to, float radius) {
    return {placement({from, facing(to - from, axis::forward)}, {radius, radius, glm::distance(from, to)})};
}

}  // namespace

WheelPoser::WheelPoser(Vehicle& car, const std::array<Ref<Node>, 4>& hubs, Node& groundShadow)
    : car_(car),
      hubs_(hubs),
      shadow_(groundShadow),
      shadowRest_(groundShadow.position()),
      struts_(addStruts(car.node())) {}

void WheelPoser::onLateFrame() {
    for (int i = 0; i < 4; ++i) hubs_[i]->setPose(car_.wheels[i].localPose());
    layShadow();
    stretchStruts();
}

void WheelPoser::stretchStruts() {
    const bool raised = std::ranges::any_of(car_.wheels, [](const Wheel& wheel) { return wheel.lift > bareLift; });
    struts_.setEnabled(raised);
    // The old copies stay behind, hidden, and are rebuilt in the next raised frame.
    if (!raised) return;
    const VehicleDimensions& size = car_.tuning().size;
    struts_.copies.clear();
    for (const Wheel& wheel : car_.wheels) {
        // copysign moves the point toward the car's middle on both sides: with a width of 0.2, by
        // -0.1 where hub.x is positive and by +0.1 where it is negative.
        const Vec3 inner = wheel.hubPose().position - axis::right * std::copysign(size.wheelWidth / 2, wheel.hub.x);
        struts_.copies.push_back(rodBetween(inner, {0.1f * wheel.hub.x, size.clearance + 0.08f, inner.z}, 0.04f));
        struts_.copies.push_back(rodBetween(inner, {0.8f * inner.x, 1.6f * size.wheelRadius, inner.z}, 0.055f));
    }
}

/// On the plane through the bottoms of the four tyres, so that it stays put while the body dives and leans.
void WheelPoser::layShadow() {
    shadow_.setShown(car_.wheelsOnGround() >= 2);
    std::array<Vec3, 4> feet;
    for (int i = 0; i < 4; ++i) {
        const Wheel& wheel = car_.wheels[i];
        feet[i] = {wheel.hub.x, wheel.compression - wheel.lift, wheel.hub.z};
    }
    // Four feet need not share a plane, so front minus rear and right minus left, each summed over
    // two pairs, give the average slopes.
    const Vec3 ahead = feet[FrontLeft] + feet[FrontRight] - feet[RearLeft] - feet[RearRight];
    const Vec3 across = feet[FrontRight] + feet[RearRight] - feet[FrontLeft] - feet[RearLeft];
    const Quat tilt = facing(ahead, glm::normalize(glm::cross(ahead, across)));
    // The rest offset turns with the plane, so the shadow keeps its distance from it on a slope.
    shadow_.setPose({(feet[0] + feet[1] + feet[2] + feet[3]) / 4.f + tilt * shadowRest_, tilt});
}

}  // namespace qv
