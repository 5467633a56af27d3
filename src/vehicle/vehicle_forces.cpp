// The part of Vehicle that turns engine, brakes, tyres and air into forces on the body.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "vehicle/suspension.h"
#include "vehicle/tyre.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr float drivelineEfficiency = 0.68f;  ///< What friction and the spinning parts leave of the torque.
constexpr float brakeLeverage = 1.35f;  ///< Torque on all four wheels together, over the car's stated brake torque.
constexpr float dragAtTopSpeed = 0.5f;  ///< Share of the standard engine's pull in top gear.
constexpr float downforceSpeed = 200 / kmhPerMetreASecond;
constexpr float mostDownforce = 0.5f;                     ///< Share of the weight.
constexpr float rollingDrag = 0.015f, looseDrag = 0.08f;  ///< Shares of the load.
constexpr float holdingSpeed = 0.7f;  ///< Metres a second, below which a car left alone holds itself still.
constexpr float holdingBrake = 0.6f;
constexpr float spinningTread = 10;  ///< Metres a second by which a spinning tyre outruns the road.
/// How much of the weight that shifts on to or off a tyre changes its grip, 0..1.
constexpr float loadFeel = 0.6f;

/// Newtons at the road for each newton-metre of the engine, in a gear that reaches that many kilometres an hour.
float leverage(const VehicleTuning& tuning, float gearSpeed) {
    return drivelineEfficiency * (tuning.maxRpm * 2 * pi / 60) / (gearSpeed / kmhPerMetreASecond);
}

/// Where a tyre pushes on the body, and its own directions along the road.
struct Footprint {
    Vec3 point, right, ahead;

    Vec2 flatten(Vec3 vector) const { return {glm::dot(vector, right), glm::dot(vector, ahead)}; }
};

// The push is a fixed way below the centre of mass, not at the road, so that a raised car tips no sooner than a low
// one.
Footprint footprintOf(const Wheel& wheel, const Pose& car, Vec3 centreOfMass, float transferHeight) {
    const float steer = glm::radians(wheel.steerAngle);
    const Vec3 up = car.rotation * axis::up, normal = wheel.grounded ? wheel.contactNormal : up;
    const Vec3 right = glm::normalize(glm::cross(normal, car.rotation * Vec3(std::sin(steer), 0, std::cos(steer))));
    const float height = glm::dot(centreOfMass - car.position, up) - transferHeight;
    return {car.position + car.rotation * Vec3(wheel.hub.x, height, wheel.hub.z), right, glm::cross(right, normal)};
}

}  // namespace

float Vehicle::gripOn(const Surface& surface) const {
    return surface.grip < 1 ? glm::mix(surface.grip, 1.f, tuning_.looseGrip) : surface.grip;
}

float Vehicle::downforce(float speed) const {
    return std::min(tuning_.downforce * speed * speed / (downforceSpeed * downforceSpeed), mostDownforce);
}

float Vehicle::corneringGrip(float speed) const {
    return tuning_.grip * gravity * (1 + loadFeel * downforce(speed));
}

float Vehicle::brakeForce() const {
    return std::max(brakeTorque, 0.f) * brakeLeverage / tuning_.size.wheelRadius;
}

float Vehicle::brakingPower() const {
    return std::min(brakeForce() / body_.mass(), corneringGrip(0));
}

float Vehicle::driveForce(const VehicleInput& pedals) {
    // A car that is held on the grid revs freely.
    const bool held = body_.frozen().x && body_.frozen().z;
    const float direction = gearbox.direction < 0 ? -1 : 1;
    const CarEngine::Demand demand{.throttle = pedals.throttle,
                                   .boost = pedals.boost > 0.5f && direction > 0,
                                   .coupling = gearbox.isEngaged() && !held ? 1 - pedals.clutch : 0,
                                   .shifting = gearbox.changingGear,
                                   .wheelRevs = direction * forwardSpeed() * kmhPerMetreASecond / gearbox.maxSpeed(),
                                   .wheelspin = wheelspin_};
    const float torque = engine.step(demand, features) * damage.power();
    // Reverse is short, but pulls more gently than first gear, for parking.
    const float gearSpeed = direction < 0 ? 1.5f * gearbox.gears.front().maxSpeed : gearbox.maxSpeed();
    return direction * torque * leverage(tuning_, gearSpeed);
}

float Vehicle::driveShare(const Wheel& wheel) const {
    const float front = std::array{1.f, 0.f, 0.42f, 0.25f}[static_cast<int>(tuning_.drive)];
    return (wheel.isFront() ? front : 1 - front) / 2;
}

/// Gives the sum of the tyres' forces.
Vec3 Vehicle::rollWheels(VehicleInput pedals, float drive) {
    const bool driven = engine.load() > 0.02f && !gearbox.NGear;
    if (!driven && std::abs(forwardSpeed()) < holdingSpeed) pedals.brake = std::max(pedals.brake, holdingBrake);

    const Pose car = body_.pose();
    Vec3 total{0};
    wheelspin_ = 0;
    for (Wheel& wheel : wheels) {
        wheel.steerAngle = wheel.canSteer ? steering.angle() : 0;
        const Footprint foot = footprintOf(wheel, car, body_.centreOfMass(), tuning_.transferHeight);
        TyreDemand demand = demandOn(wheel, pedals, drive);
        demand.velocity = foot.flatten(body_.velocityAt(foot.point));
        demand.slopePull = foot.flatten(-axis::up) * wheel.load / std::max(wheel.contactNormal.y, 0.5f);

        const TyreForce tyre = tyreForce(demand, handling());
        const Vec3 force = foot.right * tyre.force.x + foot.ahead * tyre.force.y;
        body_.addForceAt(force, foot.point);
        total += force;
        wheelspin_ += tyre.wheelspin * driveShare(wheel);
        wheel.slip = tyre.slip;
        if (!tyre.locked)
            wheel.roll((demand.velocity.y + std::copysign(spinningTread * tyre.wheelspin, drive)) * World::physicsStep);
    }
    return total;
}

TyreDemand Vehicle::demandOn(const Wheel& wheel, const VehicleInput& pedals, float drive) const {
    const float mass = massOn(wheel, tuning_, body_.mass());
    const float load = std::min(glm::mix(mass * gravity, wheel.load, loadFeel), 3 * wheel.load);
    const float drag =
        rollingDrag + (wheel.surface.kind == Surface::Kind::Paved ? 0 : looseDrag * (1 - tuning_.looseGrip));
    return {.mass = mass,
            .grip = load * tuning_.grip * gripOn(wheel.surface) * (wheel.isFront() ? 1 : handling().rearGrip),
            .peakSlipAngle = tuning_.peakSlipAngle,
            .drive = drive * driveShare(wheel),
            .brake = load * (pedals.brake * brakeForce() / (body_.mass() * gravity) + drag),
            // The rear brakes are balanced never to lock, which would spin the car.
            .antiLock = features.ABS || !wheel.isFront(),
            .handbrake = !wheel.isFront() && pedals.handbrake > 0.5f};
}

void Vehicle::meetAir() {
    // Drag is measured against the top speed, so that every car, upgraded or not, can reach the speed that it states.
    const Vec3 share = body_.velocity() * kmhPerMetreASecond / maxspeed_;
    body_.addForce(-share * glm::length(share) * dragAtTopSpeed * tuning_.torque * leverage(tuning_, maxspeed_));
    const Vec3 down = wheelsOnGround() > 0 ? body_.pose().rotation * -axis::up : -axis::up;
    body_.addForce(down * downforce(forwardSpeed()) * body_.mass() * gravity);
}

}  // namespace qv
