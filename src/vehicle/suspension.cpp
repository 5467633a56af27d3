#include "vehicle/suspension.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace qv {
namespace {

constexpr float liftPerTarget = 0.2f;     ///< Metres over the target position's whole range.
constexpr float liftPerDistance = 0.55f;  ///< Metres a metre.
constexpr float liftSpeed = 0.6f;         ///< Metres a second, so that a new setting never throws the car.
constexpr float lowestLift = -0.09f;      ///< Metres.
constexpr float lowestClearance = 0.04f;  ///< Metres.

constexpr float droop = 0.13f;       ///< Metres that a wheel hangs below its rest.
constexpr float bumpTravel = 0.07f;  ///< Metres of compression before the bump stop.
constexpr float bumpStiffness = 5;   ///< Over the spring's.
constexpr float hardestPush = 7 * gravity;
constexpr float steepestGround = 0.5f;  ///< Cosine. Anything steeper is a wall.

float wantedLift(const Wheel& wheel, const VehicleDimensions& size) {
    const float lift = liftPerTarget * (clamp01(wheel.targetPosition) - Wheel::normalTarget) +
                       liftPerDistance * (std::clamp(wheel.suspensionDistance, 0.f, 0.8f) - Wheel::normalDistance);
    if (std::isnan(lift)) return 0;  // The distance may come from another machine.
    return std::max({lift, lowestLift, lowestClearance - size.clearance});
}

void findGround(Wheel& wheel, const Pose& car) {
    // The ray starts inside the body, so a hard landing cannot put it below the road.
    const float top = 2 * wheel.hub.y;
    const Vec3 up = car.rotation * axis::up;
    const Vec3 from = car.position + car.rotation * Vec3(wheel.hub.x, top, wheel.hub.z);
    const auto hit = physics().castRay(from, from - up * (top + wheel.lift + droop), layer::scenery);
    wheel.grounded = hit && glm::dot(hit->normal, up) > steepestGround;
    if (!wheel.grounded) {
        wheel.compression = moveToward(wheel.compression, -droop, 2 * World::physicsStep);
        return;
    }
    wheel.compression = top + wheel.lift - hit->distance;
    wheel.contactPoint = hit->point;
    wheel.contactNormal = hit->normal;
    wheel.surface = hit->collider->surface();
}

/// Metres a second squared, on the mass that rests on the wheel.
float push(const Wheel& wheel, const Wheel& across, float closingSpeed, const VehicleTuning& tuning) {
    const float rate = 2 * pi * tuning.springRate;
    const float squeeze = wheel.compression + bumpStiffness * std::max(wheel.compression - bumpTravel, 0.f) +
                          tuning.antiRoll * (wheel.compression - across.compression);
    return std::clamp(gravity + rate * rate * squeeze + 2 * tuning.damping * rate * closingSpeed, 0.f, hardestPush);
}

}  // namespace

float massOn(const Wheel& wheel, const VehicleTuning& tuning, float carMass) {
    return carMass * (wheel.isFront() ? tuning.frontWeight : 1 - tuning.frontWeight) / 2;
}

void stepSuspension(std::array<Wheel, 4>& wheels, Body& body, const VehicleTuning& tuning) {
    const Pose car = body.pose();
    for (Wheel& wheel : wheels) {
        wheel.lift = moveToward(wheel.lift, wantedLift(wheel, tuning.size), liftSpeed * World::physicsStep);
        findGround(wheel, car);
    }
    for (int i = 0; i < 4; ++i) {
        Wheel& wheel = wheels[i];
        wheel.load = 0;
        if (!wheel.grounded) continue;
        const float closingSpeed = -glm::dot(body.velocityAt(wheel.contactPoint), wheel.contactNormal);
        wheel.load = massOn(wheel, tuning, body.mass()) * push(wheel, wheels[i ^ 1], closingSpeed, tuning);
        body.addForceAt(wheel.contactNormal * wheel.load, wheel.contactPoint);
    }
}

}  // namespace qv
