#include "vehicle/camera/chase_camera.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// A view from behind the car.
struct Framing {
    float distance;   ///< As a share of the set one.
    float elevation;  ///< Degrees above the car's roof.
    float lookUp;     ///< Degrees above the roof that it aims, to show the road beyond.
};
constexpr Framing chase{0.98f, 9, 1.5f}, far{1.45f, 14, 4}, overhead{2.1f, 62, 4};

constexpr float middlingLength = 4.3f;  ///< Metres.
constexpr float flatOut = 55;           ///< Metres a second.
constexpr float restingField = 54, fieldGain = 14, nitroPace = 0.45f;
constexpr float slideFollowing = 0.55f;  ///< How far it looks along a slide in place of along the nose.
constexpr float backingElevation = 12;   ///< Degrees more, to show the ground behind a reversing car.
constexpr float bulk = 0.4f;             ///< Metres kept from walls: more than the corners of the near plane reach.
constexpr float longestStep = 3;         ///< Metres in a frame beyond what its speed explains: the car was put there.
constexpr float swingPatience = 1;       ///< Seconds.
constexpr float highestElevation = 80, highestSwing = 50;

/// Closes the gap by `rate` times its size a second, whatever the frame rate.
template <class T>
void trail(T& value, T target, float rate, float seconds) {
    value += (target - value) * (1 - std::exp(-rate * seconds));
}

float headingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float slopeOf(Vec3 direction) {
    return glm::degrees(std::asin(std::clamp(direction.y, -0.5f, 0.5f)));
}

/// Above 1 on a screen narrower than 16:9, which wins back some of the width that it lacks.
float narrowness() {
    const Vec2 screen = glm::max(world().screenSize, 1);
    return std::sqrt(std::clamp(16.f / 9 * screen.y / screen.x, 1.f, 2.f));
}

float shortestTurn(float degrees) {
    return std::remainder(degrees, 360.f);
}

}  // namespace

ChaseCamera::ChaseCamera() : camera_(node().getOrAdd<Camera>()) {
    node().add<Listener>();
}

void ChaseCamera::setTarget(Vehicle* car) {
    target_ = car;
    lastPlace_.reset();
    onLateFrame();
}

void ChaseCamera::nextView() {
    view = view == View::Overhead ? View::Chase : View{static_cast<int>(view) + 1};
    swing_ = Vec2(0);
    room_ = 1;
}

void ChaseCamera::lookAround(Vec2 degrees) {
    swing_ = {shortestTurn(swing_.x + degrees.x), std::clamp(swing_.y + degrees.y, -chase.elevation, highestSwing)};
    swingRest_ = swingPatience;
}

void ChaseCamera::onLateFrame() {
    if (!target_) return;
    const Vehicle& car = *target_;
    const float seconds = world().frameTime();
    const Vec3 place = car.node().worldPosition();
    if (!lastPlace_ || glm::distance(place, *lastPlace_) > longestStep + glm::length(velocity_) * seconds) cutTo(car);
    lastPlace_ = place;
    if (seconds > 0) track(car, seconds);

    Pose pose = view == View::Bonnet ? fromBonnet(car) : fromBehind(car, seconds);
    if (dynamicMode) pose.rotation *= shake(car);
    node().setWorldPose(pose);
    camera_.fieldOfView = (restingField + fieldGain * pace_) * narrowness();
}

void ChaseCamera::cutTo(const Vehicle& car) {
    heading_ = headingOf(car.node().forward());
    slope_ = slopeOf(car.node().forward());
    height_ = car.node().worldPosition().y;
    velocity_ = car.body().velocity();
    lean_ = pace_ = surge_ = backing_ = jolt_ = 0;
    swing_ = Vec2(0);
    room_ = 1;
}

void ChaseCamera::track(const Vehicle& car, float seconds) {
    const Vec3 nose = car.node().forward(), velocity = car.body().velocity();
    const float ahead = glm::dot(velocity, nose);
    const float slide = shortestTurn(headingOf(velocity) - headingOf(nose)) * clamp01((ahead - 2) / 6);
    const float turn = shortestTurn(headingOf(nose) + slide * slideFollowing - heading_);
    trail(heading_, heading_ + turn, 6, seconds);
    trail(slope_, slopeOf(nose), 3, seconds);
    trail(height_, car.node().worldPosition().y, 12, seconds);
    trail(pace_, clamp01(ahead / flatOut) + (car.engine.isBoosting() ? nitroPace : 0), 2.5f, seconds);
    trail(backing_, ahead < -0.5f ? 1.f : ahead > 1 ? 0.f : backing_, 2, seconds);

    // The velocity changes in steps, which frames need not match; the gap to a trailing copy of it is smooth.
    trail(velocity_, velocity, 10, seconds);
    const Vec3 pull = (velocity - velocity_) * 10.f;
    trail(surge_, std::clamp(glm::dot(pull, nose) * 0.06f, -0.5f, 0.5f), 3, seconds);
    trail(lean_, std::clamp(glm::dot(pull, car.node().right()) * 0.1f, -1.2f, 1.2f), 3, seconds);
    trail(jolt_, 0.f, 6, seconds);
    jolt_ = std::max(jolt_, clamp01((glm::length(pull) - 2.5f * gravity) / (10 * gravity)));

    trail(glanced_, glance, 14, seconds);
    swingRest_ -= seconds;
    if (swingRest_ < 0 && ahead > 2) trail(swing_, Vec2(0), 4, seconds);
}

Pose ChaseCamera::fromBonnet(const Vehicle& car) const {
    const VehicleDimensions& size = car.tuning().size;
    const float turn = swing_.x + glanced_;
    // Looking away from the nose, it rises over the roof.
    const float height = size.height * 0.9f + 0.6f * clamp01(std::abs(turn) / 60);
    return {car.node().toWorld({0, height, size.wheelbase * 0.36f}),
            car.node().worldRotation() * fromEuler({3, turn, 0})};
}

Pose ChaseCamera::fromBehind(const Vehicle& car, float seconds) {
    const Framing& framing = view == View::Far ? far : view == View::Overhead ? overhead : chase;
    const VehicleDimensions& size = car.tuning().size;
    const float turn = swing_.x + glanced_;
    const float level = -slope_ * std::cos(glm::radians(turn));
    const float elevation =
        std::min(framing.elevation + swing_.y + backingElevation * backing_ + level, highestElevation);
    // It closes in as the field widens, so that the car keeps most of its size.
    const float reach =
        (std::max(distance * framing.distance, 3.f) + 0.7f * (size.length - middlingLength)) * (1 - 0.12f * pace_) +
        surge_;

    const Vec3 place = car.node().worldPosition();
    const Vec3 roof(place.x, std::clamp(height_, place.y - 0.5f, place.y + 0.5f) + size.height, place.z);
    const Vec3 back = fromEuler({elevation, heading_ + turn, 0}) * -axis::forward * reach;
    const auto wall = physics().sweepSphere(roof, roof + back, bulk, layer::scenery);
    const float free = wall ? wall->distance / reach : 1;
    trail(room_, 1.f, 2.5f, seconds);
    room_ = std::min(room_, free);

    // Squeezed against a wall, it climbs and looks down rather than enter the car.
    const float squeeze = clamp01(1 - room_ * reach / size.length);
    return {roof + back * room_ + axis::up * squeeze * 1.2f,
            fromEuler({elevation - framing.lookUp + 18 * squeeze, heading_ + turn, 0})};
}

Quat ChaseCamera::shake(const Vehicle& car) const {
    const bool onLooseGround = car.wheels[0].grounded && car.wheels[0].surface.kind != Surface::Kind::Paved;
    const float degrees = 0.06f * pace_ * pace_ + (onLooseGround ? 0.25f * pace_ : 0) + 1.5f * jolt_;
    const auto wave = [time = world().time().count()](double rate) {
        return static_cast<float>(std::sin(time * rate));
    };
    return fromEuler({degrees * (wave(47) + wave(29)) / 2, degrees * (wave(41) + wave(23)) / 3, -lean_});
}

}  // namespace qv
