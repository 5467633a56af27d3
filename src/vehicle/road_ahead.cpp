#include "vehicle/road_ahead.h"

#include <algorithm>

#include "vehicle/vehicle.h"

namespace qv {
namespace {

// Metres.
constexpr float edgeRoom = 0.35f;     ///< Between the car's side and the edge of the road.
constexpr float sideRoom = 0.7f;      ///< Between two cars side by side.
constexpr float followingGap = 1.5f;  ///< From bumper to bumper.
constexpr float attackGap = 6;        ///< From which a driver that is held up tries to pass.
constexpr float courtesyGap = 9;      ///< From which a car that has pulled out to pass is left room.
constexpr float tuckInGap = 1;        ///< A car that is less far behind still counts as alongside.

constexpr float pullOutTime = 2;    ///< Seconds before reaching a slower car.
constexpr float creepSpeed = 2.5f;  ///< Metres a second, to steer round a car that stands in the way.

/// Another car, in the road's terms.
struct Neighbour {
    float ahead;   ///< Metres from middle to middle, negative behind.
    float gap;     ///< Metres from bumper to bumper, negative when they overlap.
    float offset;  ///< From the road's middle.
    float reach;   ///< The difference of offsets at which the two would touch.
    float speed;   ///< Metres a second along the road.
};

std::optional<Neighbour> sight(const Vehicle& car, const Vehicle& other, const Route& route, Route::Place place,
                               float range) {
    const Vec3 apart = other.body().centreOfMass() - car.body().centreOfMass();
    if (glm::length(apart) > range) return {};
    const Pose pose = other.body().pose();
    const Route::Place there = route.locate(pose.position, place.distance);
    const Route::Point road = route.at(there.distance);
    if (std::abs(there.offset) > road.halfWidth + 2 || std::abs(pose.position.y - road.position.y) > 3) return {};

    const VehicleDimensions &own = car.tuning().size, &size = other.tuning().size;
    const Vec3 nose = pose.rotation * axis::forward;
    const float along = std::abs(glm::dot(nose, road.direction)), across = std::abs(glm::dot(nose, road.right));
    const float ahead = route.gap(place.distance, there.distance);
    // On the inside of a bend, cars are nearer than their distances along the road say.
    const float distance = std::min(std::abs(ahead), glm::length(apart));
    return Neighbour{.ahead = ahead,
                     .gap = distance - (own.length + size.length * along + size.width * across) / 2,
                     .offset = there.offset,
                     .reach = (own.width + size.width * along + size.length * across) / 2,
                     .speed = glm::dot(other.body().velocity(), road.direction)};
}

/// The cars that matter to this one, nearest first.
std::vector<Neighbour> neighbours(const Vehicle& car, const Route& route, Route::Place place) {
    std::vector<Neighbour> near;
    for (const Vehicle* other : Vehicle::allLive()) {
        if (other == &car) continue;
        const float closing = glm::distance(car.body().velocity(), other->body().velocity());
        const float range = 16 + closing * (pullOutTime + closing / std::max(2 * car.brakingPower(), 1.f));
        if (const auto seen = sight(car, *other, route, place, range)) near.push_back(*seen);
    }
    std::ranges::stable_sort(near, {}, &Neighbour::gap);
    return near;
}

void keepBeside(RoadAhead& road, const Neighbour& other, bool onItsRight) {
    if (onItsRight)
        road.left = std::max(road.left, other.offset + other.reach + sideRoom);
    else
        road.right = std::min(road.right, other.offset - other.reach - sideRoom);
    road.crowded = true;
}

void passIfThereIsRoom(RoadAhead& road, const Neighbour& other, float leaning) {
    const float room = other.reach + sideRoom;
    const bool fitsLeft = other.offset - room >= road.left, fitsRight = other.offset + room <= road.right;
    if (fitsLeft || fitsRight) keepBeside(road, other, fitsRight && (!fitsLeft || leaning > other.offset));
}

float safeSpeedBehind(const Neighbour& other, float braking, float ownSpeed) {
    const float theirs = std::max(other.speed, 0.f);
    const float spare = other.gap - followingGap - 0.08f * ownSpeed;
    const float speed = theirs + (spare > 0 ? std::min(std::sqrt(braking * spare), 1.5f * spare) : spare);
    return std::max(speed, other.gap > 0.5f ? creepSpeed : 0);
}

}  // namespace

RoadAhead lookAhead(const Vehicle& car, const Route& route, Route::Place place, float wantedOffset, bool eager) {
    const float speed = std::max(car.forwardSpeed(), 0.f), braking = car.brakingPower();
    const float halfWidth = std::min(route.at(place.distance).halfWidth, route.at(place.distance + speed).halfWidth);
    const float room = std::max(halfWidth - car.tuning().size.width / 2 - edgeRoom, 0.f);
    const float sideways = glm::dot(car.body().pose().rotation * axis::forward, route.at(place.distance).right);
    RoadAhead road{.left = -room, .right = room, .speed = std::numeric_limits<float>::max()};
    for (const Neighbour& other : neighbours(car, route, place)) {
        const float apart = std::abs(other.offset - place.offset);
        const bool inLine = apart < other.reach + 0.15f;
        const float closing = speed - other.speed;
        const bool attacking = other.ahead < 0 && !inLine && other.gap < courtesyGap && closing < 1;
        road.passed |= attacking && closing < 0.3f;
        if (attacking || (other.gap < tuckInGap && apart > other.reach / 2))
            keepBeside(road, other, place.offset > other.offset);
        else if (other.ahead > 0 && other.gap < closing * pullOutTime + (eager ? attackGap : 0) &&
                 (eager || closing > 4 || other.speed < creepSpeed))
            passIfThereIsRoom(road, other, glm::mix(place.offset, wantedOffset, inLine ? 0.2f : 0));
        // At a creep the car turns sharply, and what counts is where its nose will be.
        const float noseOffset = place.offset + sideways * (other.gap + car.tuning().size.length / 2);
        const bool clears = speed < 2 * creepSpeed && std::abs(other.offset - noseOffset) > other.reach + 0.15f;
        if (other.ahead > 0 && inLine && !clears && other.gap > -1)
            road.speed = std::min(road.speed, safeSpeedBehind(other, braking, speed));
    }
    // Squeezed from both sides, it takes the middle of what is left.
    if (road.left > road.right) road.left = road.right = std::clamp((road.left + road.right) / 2, -room, room);
    return road;
}

Pose freeSpot(const Vehicle& car, const Route& route, float distance) {
    constexpr float clear = 6;  ///< Metres.
    for (float back = 0; back < 10 * clear; back += clear / 2)
        for (float side : {0.f, -0.6f, 0.6f}) {
            const Route::Point road = route.at(distance - back);
            const Pose spot = road.pose(side * road.halfWidth);
            const auto inTheWay = [&](const Vehicle* other) {
                return other != &car && glm::distance(other->body().pose().position, spot.position) < clear;
            };
            if (std::ranges::none_of(Vehicle::allLive(), inTheWay)) return spot;
        }
    return route.at(distance).pose();
}

}  // namespace qv
