/*
 * Drives the legs in order, writing the car's input afresh at each physics step. A step first
 * finds how far the pivot has come along the current leg, because steering and pedals both work
 * from that distance. Coming within 0.1 m of a leg's end starts the next one at zero; after the
 * last, only the handbrake is applied.
 */
#include "vehicle/parking_driver.h"

#include "engine/core/node.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

// Metres a second.
constexpr float straightSpeed = 4.5f, bendSpeed = 2.5f, reverseSpeed = 1.5f, arrivalSpeed = 0.4f;
constexpr float slowing = 1.5f;  ///< Metres a second squared.

// Metres.
constexpr float aimDistance = 2, bendWarning = 5, closeEnough = 0.1f;

// Braking at 1.5 m/s² from this speed leaves 0.4 m/s half a metre before the end: with 4 m to go,
// sqrt(0.16 + 2 * 1.5 * 3.5) is about 3.3.
float wantedSpeed(const ParkingLeg& leg, float along) {
    const auto headingAt = [&](float ahead) { return leg.path.at(along + ahead).direction; };
    const bool isStraight = glm::dot(headingAt(0), headingAt(bendWarning)) > 0.999f &&
                            glm::dot(headingAt(0), headingAt(-aimDistance)) > 0.999f;
    const float cruise = leg.reverse ? reverseSpeed : isStraight ? straightSpeed : bendSpeed;
    const float room = std::max(leg.path.length() - along - 0.5f, 0.f);
    return std::min(cruise, std::sqrt(arrivalSpeed * arrivalSpeed + 2 * slowing * room));
}

}  // namespace

ParkingDriver::ParkingDriver(std::vector<ParkingLeg> legs) : car_(*node().get<Vehicle>()), legs_(std::move(legs)) {}

void ParkingDriver::onWake() {
    car_.driver = this;
}

void ParkingDriver::onSleep() {
    car_.input = {};
}

void ParkingDriver::onPhysicsStep() {
    car_.input = {.handbrake = hasArrived() ? 1.f : 0.f};
    if (hasArrived()) return;
    const ParkingLeg& leg = legs_[leg_];
    const Pose pose = car_.body().pose();
    const Vec3 pivot = pose.position - pose.rotation * axis::forward * ParkingLeg::pivot;
    along_ = leg.path.locate(pivot, along_).distance;
    steer(leg, pivot);
    workPedals(leg);
    if (along_ < leg.path.length() - closeEnough) return;
    ++leg_;
    along_ = 0;
}

/// Onto the circle through a point of the path a little way on, or beyond its end.
void ParkingDriver::steer(const ParkingLeg& leg, Vec3 pivot) {
    const Route::Point near = leg.path.at(along_ + aimDistance);
    // The path's own points stop at its end, so the aim runs on straight beyond it and stays well
    // ahead of the pivot.
    const Vec3 target = near.position + near.direction * std::max(0.f, along_ + aimDistance - leg.path.length());
    const Vec3 aim = glm::inverse(car_.body().pose().rotation) * (target - pivot);
    const float speed = std::abs(car_.forwardSpeed());
    const float fullTurn = car_.steering.tightestTurn(speed, car_.corneringGrip(speed));
    // The circle has curvature 2x/d²: a target 0.5 m right and 2 m ahead gives 1/4.25. It holds in
    // reverse too.
    car_.input.steer = std::clamp(2 * aim.x / glm::dot(aim, aim) / fullTurn, -1.f, 1.f);
}

/// With automatic gears, the brake pedal drives backward and the throttle then brakes.
void ParkingDriver::workPedals(const ParkingLeg& leg) {
    // Positive when the car is too slow in the leg's own direction, so reversing at 1 m/s when 1.5
    // is wanted gives 0.5.
    const float shortfall = wantedSpeed(leg, along_) - (leg.reverse ? -1 : 1) * car_.forwardSpeed();
    car_.input.throttle = std::clamp(shortfall, 0.f, 0.5f);
    car_.input.brake = std::clamp(-shortfall, 0.f, 0.5f);
    if (leg.reverse) std::swap(car_.input.throttle, car_.input.brake);
}

}  // namespace qv
