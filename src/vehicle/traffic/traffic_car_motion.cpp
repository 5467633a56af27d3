// How a traffic car moves, takes a knock and shows its lamps.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "vehicle/traffic/traffic_car.h"

namespace qv {
namespace {

constexpr float mass = 1050;            ///< Kilograms.
constexpr float clearance = 0.25f;      ///< Metres under the body, so that it never touches a kerb.
constexpr float acceleration = 3;       ///< Metres a second squared.
constexpr float hardBraking = 9;        ///< Metres a second squared; also the drag of a slide.
constexpr float spinDrag = 4;           ///< Radians a second squared.
constexpr float tightestRadius = 4.5f;  ///< Metres.
constexpr float step = World::physicsStep;
constexpr Color brakeLight = rgb(0xff2a18, 0.85f), hazardLight = rgb(0xffa010);

Shape bodyShape(Vec3 size) {
    return Shape::box({size.x, size.y - clearance, size.z}, {0, (size.y + clearance) / 2, 0});
}

}  // namespace

TrafficCar::TrafficCar(const Lanes& lanes, RightOfWay& rightOfWay, Vec3 size, std::uint64_t seed)
    : lanes_(lanes),
      rightOfWay_(rightOfWay),
      size_(size),
      random_(seed),
      body_(node().add<Body>(
          bodyShape(size),
          BodySetup{.mass = mass, .centreOfMass{0, 0.5f, 0}, .inertiaScale{1000, 1, 1000}, .bounce = 0.15f})) {
    body_.freeze({.y = true});
    body_.contactBegan.connect(*this, [this](const Contact& hit) { shake(std::clamp(hit.speed * 0.5f, 1.5f, 5.f)); });
    // It does not push what it leans against, but drives away from what leans against it.
    body_.contactHeld.connect(*this, [this](const Contact& hit) {
        if (glm::dot(hit.normal, node().forward()) < -0.5f) shake(0.5f);
    });
    for (int side : {0, 1}) {
        Node& lamp = node().addChild("lamp");
        lamp.setPose({{(side - 0.5f) * (size.x - 0.55f), 0.8f, -size.z / 2 - 0.05f}, facing(-axis::forward)});
        lamps_[side] = lamp.add<Glow>(brakeLight, 0.8f, true);
    }
}

void TrafficCar::onPhysicsStep() {
    const Pose pose = body_.pose();
    followProgress(pose.position);
    if (isShaken())
        slide();
    else
        drive(pose);
    keepOnGround(pose);
}

// Steers along the arc that leads to a point of the lane a little way ahead.
void TrafficCar::drive(const Pose& pose) {
    speed_ = moveToward(speed_, wantedSpeed_, (wantedSpeed_ > speed_ ? acceleration : hardBraking) * step);
    const Vec3 aim = glm::inverse(pose.rotation) * (ahead(3 + 0.2f * speed_ + strayed_).position - pose.position);
    const float tightest = 1 / tightestRadius, bend = 2 * aim.x / std::max(aim.x * aim.x + aim.z * aim.z, 1.f);
    const float curvature = aim.z < 0 ? std::copysign(tightest, aim.x) : std::clamp(bend, -tightest, tightest);
    if (aim.z < std::abs(aim.x)) speed_ = std::min(speed_, 4.f);
    body_.setVelocity(pose.rotation * axis::forward * speed_);
    body_.setAngularVelocity(axis::up * (curvature * speed_));
}

void TrafficCar::slide() {
    const float sliding = glm::length(body_.velocity()), slowed = moveToward(sliding, 0, hardBraking * step);
    body_.setVelocity(slowed > 0 ? body_.velocity() * (slowed / sliding) : Vec3(0));
    body_.setAngularVelocity(axis::up * moveToward(body_.angularVelocity().y, 0, spinDrag * step));
    speed_ = 0;
    if (slowed < 1) shakenFor_ -= step;
}

void TrafficCar::keepOnGround(const Pose& pose) {
    const Vec3 up = pose.rotation * axis::up;
    if (up.y < 0.99999f) body_.setAngularVelocity(body_.angularVelocity() + glm::cross(up, axis::up) * 10.f);

    float height = current().path.at(along_).position.y;
    if (strayed_ > 1.5f)
        if (const auto hit = physics().castRay(pose.position + axis::up, pose.position - axis::up, layer::ground))
            height = hit->point.y;
    if (std::abs(height - pose.position.y) > 0.005f)
        body_.moveTo(
            {{pose.position.x, moveToward(pose.position.y, height, 2 * step), pose.position.z}, pose.rotation});
}

void TrafficCar::shake(float seconds) {
    shakenFor_ = std::max(shakenFor_, seconds);
}

void TrafficCar::showLamps() {
    const bool blink = std::fmod(world().time().count(), 0.8) < 0.4;
    const bool braking = wantedSpeed_ < speed_ - 0.2f || wantedSpeed_ < 0.5f;
    for (const Ref<Glow>& lamp : lamps_) {
        lamp->color = isShaken() ? hazardLight : brakeLight;
        lamp->setEnabled(isShaken() ? blink : braking);
    }
}

}  // namespace qv
