/*
 * Builds a car's hull and mass, and in each physics step turns its input into forces on its body.
 * The order of the step matters, since one part feeds the next: controls and gears, suspension,
 * steering, tyres, then steering help, air and levelling. Contacts arrive through the body's
 * signals instead, and lead to a spin limit, the impact signal and damage. A car that stays tipped
 * is set back on its wheels.
 */
#include "vehicle/vehicle.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "vehicle/fleet.h"
#include "vehicle/suspension.h"

namespace qv {
namespace {

constexpr float quietestKnock = 1.5f;  ///< Metres a second.
constexpr float fastestSpin = 2.5f;    ///< Radians a second that a knock can leave the car turning at.
constexpr float tippedCosine = 0.45f;
constexpr float tippedPatience = 2;  ///< Seconds.

/// The sides are upright, so that cars do not climb each other, and the corners are cut, so that they glance off. The
/// underside is higher than it looks, above all at the ends, to clear kerbs and ramps however low the car is set.
Shape hullOf(const VehicleDimensions& size) {
    constexpr float cut = 0.2f;
    const float side = size.width / 2 - 0.02f, floor = std::max(size.clearance, 0.3f), chin = floor + 0.08f;
    // At least 0.8, which keeps the waist above the chin: VehicleTuning::read allows a clearance
    // of 0.5 at most, and so a chin of 0.58.
    const float waist = std::max(0.6f * size.height, 0.8f);
    std::vector<Vec3> points;
    for (float x : {-1.f, 1.f})
        for (float end : {size.noseZ() - 0.02f, size.tailZ() + 0.02f}) {
            for (float y : {chin, waist}) points.emplace_back(x * (side - cut), y, end);
            // The sign of the end moves these points toward the middle at both ends: a nose at
            // 2.08 gives 1.68, a tail at -1.88 gives -1.48.
            for (float y : {floor, waist}) points.emplace_back(x * side, y, end - std::copysign(2 * cut, end));
            points.emplace_back(x * side * 0.7f, size.height, end * 0.4f);
        }
    return Shape::hull(std::move(points));
}

// The centre of mass shifts toward the heavier axle. With a wheelbase of 2.6 and 0.6 of the weight
// in front it lies 0.26 ahead of the middle, which is 1.56 from the rear axle, or wheelbase times
// frontWeight. onPhysicsStep relies on that to find the rear axle.
BodySetup bodyOf(const VehicleTuning& tuning) {
    const VehicleDimensions& size = tuning.size;
    return {.mass = tuning.mass,
            .centreOfMass = {0, std::max(0.45f, 0.33f * size.height), size.wheelbase * (tuning.frontWeight - 0.5f)},
            .inertiaScale = {1.1f, 1, 1.5f},
            .friction = 0.15f,
            .bounce = 0.1f,
            .continuous = true,
            .steady = true};
}

/// Input may come from another machine.
float within(float value, float least) {
    // NaN has to be caught first: its comparisons are all false, so clamp would hand it on.
    return std::isnan(value) ? 0 : std::clamp(value, least, 1.f);
}

}  // namespace

Vehicle::Vehicle(const VehicleTuning& tuning)
    : engine(tuning),
      gearbox(tuning),
      steering(tuning),
      brakeTorque(tuning.brakeTorque),
      tuning_(tuning),
      body_(node().add<Body>(hullOf(tuning.size), bodyOf(tuning))),
      maxspeed_(tuning.topSpeed) {
    for (int i = 0; i < 4; ++i) {
        wheels[i].hub = tuning.size.hub(i);
        wheels[i].canSteer = wheels[i].isFront();
    }
    for (auto* contacts : {&body_.contactBegan, &body_.contactHeld})
        contacts->connect(*this, [this](const Contact& contact) { takeKnock(contact); });
}

void Vehicle::setMaxspeed(float kmh) {
    // Kept at 1 or more because meetAir divides by it, and so that the truncated speed of the last
    // gear is not 0.
    maxspeed_ = std::max(kmh, 1.f);
    gearbox.gears.back() = {std::trunc(maxspeed_), std::trunc(maxspeed_)};
}

float Vehicle::forwardSpeed() const {
    return glm::dot(body_.velocity(), body_.pose().rotation * axis::forward);
}

int Vehicle::wheelsOnGround() const {
    return static_cast<int>(std::ranges::count(wheels, true, &Wheel::grounded));
}

Lamps Vehicle::lamps() const {
    return lights.lamps(braking_, gearbox.direction < 0 && !gearbox.NGear);
}

const Handling& Vehicle::handling() const {
    return fleet().handling(hasDriver() ? HandlingPreset::Normal : fleet().preset);
}

void Vehicle::placeAt(const Pose& pose) {
    body_.teleport(pose);
    body_.stop();
    tippedTime_ = 0;
}

void Vehicle::putOnWheels() {
    const Vec3 centre = body_.centreOfMass(), nose = body_.pose().rotation * axis::forward;
    // The ray looks for scenery up to 3 metres below the centre of mass. The car is set 0.3 above
    // the hit and drops on to its springs; without a hit it is placed at its centre of mass.
    const auto ground = physics().castRay(centre, centre - axis::up * 3.f, layer::scenery);
    placeAt({ground ? ground->point + axis::up * 0.3f : centre, facing({nose.x, 0, nose.z})});
}

void Vehicle::onFrame() {
    lights.advance(world().frameTime());
    damage.update();
}

void Vehicle::onPhysicsStep() {
    const VehicleInput pedals = workControls();
    stepSuspension(wheels, body_, tuning_);

    const Quat toWorld = body_.pose().rotation, toCar = glm::conjugate(toWorld);
    const Vec3 rearAxle = body_.centreOfMass() - toWorld * axis::forward * tuning_.size.wheelbase * tuning_.frontWeight;
    float surfaceGrip = 0;
    for (const Wheel& wheel : wheels) surfaceGrip += gripOn(wheel.surface) / 4;
    const Steering::Motion motion{.velocity = toCar * body_.velocityAt(rearAxle),
                                  .yawRate = (toCar * body_.angularVelocity()).y,
                                  .grip = corneringGrip(forwardSpeed()) * surfaceGrip,
                                  .crabbing = wheels[RearLeft].canSteer || wheels[RearRight].canSteer};
    steering.step(pedals, motion, handling());

    // driveForce runs before rollWheels clears wheelspin_, so the engine answers to the wheelspin
    // of the step before. Dividing by the mass makes the pull an acceleration.
    const Vec3 tyrePull = toCar * rollWheels(pedals, driveForce(pedals)) / body_.mass();
    const Steering::Help help = steering.help(pedals, motion, handling(), tyrePull);
    // The help fades with the wheels that touch: two on the ground give half, none give nothing.
    const float footing = wheelsOnGround() / 4.f;
    body_.addForce(toWorld * help.linear * footing * body_.mass());
    body_.addTorque(body_.torqueFor(toWorld * axis::up * help.yaw * footing));
    meetAir();
    stayUpright();
}

/// Gives the input as the car acts on it: in range, and with the throttle as the pedal that drives.
VehicleInput Vehicle::workControls() {
    VehicleInput pedals;
    if (canControl || externalController)
        pedals = {within(input.throttle, 0),  within(input.brake, 0), within(input.steer, -1),
                  within(input.handbrake, 0), within(input.boost, 0), within(input.clutch, 0)};
    const float kmh = forwardSpeed() * kmhPerMetreASecond;
    const bool automatic = gearbox.automaticGear || hasDriver();
    if (!externalController) {
        gearbox.step(kmh);
        if (automatic) gearbox.choose(kmh, pedals);
    }
    // In reverse the brake pedal drives and the throttle brakes. This follows choose, which takes
    // the pedals as they were pressed, and precedes braking_, so that backing up on the brake
    // pedal does not count as braking.
    if (automatic && gearbox.direction < 0) std::swap(pedals.throttle, pedals.brake);
    braking_ = pedals.brake > 0.1f;
    return pedals;
}

void Vehicle::stayUpright() {
    // The cross product turns the car toward upright, more strongly the further it leans, and the
    // angular velocity term damps the swing. A car past its side, with up.y at 0 or less, gets no
    // such help.
    const Vec3 up = body_.pose().rotation * axis::up;
    // A car in the air levels itself, so that a jump ends on the wheels.
    if (wheelsOnGround() <= 2 && up.y > 0)
        body_.addTorque(body_.torqueFor(glm::cross(up, axis::up) * 6.f - body_.angularVelocity() * 2.5f));

    const bool tipped = up.y < tippedCosine && std::abs(body_.velocity().y) < 2 && !externalController;
    // One step that is not tipped starts the count again, so the two seconds must be unbroken.
    tippedTime_ = tipped ? tippedTime_ + World::physicsStep : 0;
    if (tippedTime_ > tippedPatience) putOnWheels();
}

void Vehicle::takeKnock(const Contact& contact) {
    if (contact.speed < quietestKnock) return;
    const float spin = glm::length(body_.angularVelocity());
    // Scales the whole spin and keeps its axis: 5 radians a second is halved to 2.5. It comes
    // before the signal, so listeners find the spin already limited.
    if (spin > fastestSpin) body_.setAngularVelocity(body_.angularVelocity() * fastestSpin / spin);
    impact(contact);
    const Vec3 push = glm::conjugate(body_.pose().rotation) * contact.normal;
    // In the car's own frame, a push within about 45 degrees of its up axis comes from below, as
    // in a landing. It is still signalled, but does no damage.
    const bool underside = push.y > 0.7f;
    if (!underside) damage.hit(zonePushed(push), contact.speed);
}

}  // namespace qv
