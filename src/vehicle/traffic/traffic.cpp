/*
 * Runs a pool of cars around the player: every sixth physics step it retires those no longer
 * wanted, lets the rest think and then may add one at a random start. Cars move between the
 * driving and the spare list with their nodes kept, hidden while spare. Entering books room on a
 * lane and leaving gives it back, so a car has to leave before it joins the spares.
 */
#include "vehicle/traffic/traffic.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "vehicle/traffic/sight.h"

namespace qv {
namespace {

constexpr int stepsBetweenThoughts = 6;
constexpr int triesForStart = 200;
constexpr float startSpacing = 12;  ///< Metres along a lane, and from its ends.
constexpr float startRoom = 22;     ///< Metres from a new car to any other.
constexpr float nearestStart = 35;  ///< Metres from the player.
constexpr float leaveMargin = 35;   ///< Metres beyond the reach, so that a new car does not vanish straight away.
constexpr float patience = 40;      ///< Seconds that a car may stand before it is taken away.

/// Metres from the player up to which a point is worth having traffic: farthest straight ahead.
float reachToward(const Node& player, Vec3 point) {
    // The added up vector keeps a point at the player's own position from normalizing to NaN.
    // Straight behind, the reach is 55 m, to the side about 84 m, and within some 14 degrees of
    // straight ahead 255 m.
    const float ahead = glm::dot(glm::normalize(point - player.worldPosition() + axis::up), player.forward());
    return ahead > 0.97f ? sightRange + 25 : glm::mix(55.f, 150.f, clamp01(ahead + 0.3f));
}

}  // namespace

// The right of way keeps a reference to lanes_ and sizes its bookings from it, so lanes_ has to
// stay declared before it.
Traffic::Traffic(Lanes lanes, std::vector<TrafficModel> models, std::uint64_t seed)
    : lanes_(std::move(lanes)), rightOfWay_(lanes_), models_(std::move(models)), random_(seed) {
    for (int lane = 0; lane < lanes_.count(); ++lane) {
        const Route& path = lanes_[lane].path;
        // A road lane of 60 m gets starts at 12 and 24 m; one of 36 m or less gets none.
        for (float along = startSpacing; !lanes_[lane].isLink() && along < path.length() - 2 * startSpacing;
             along += startSpacing)
            starts_.push_back({lane, along, path.at(along).position});
    }
}

void Traffic::onPhysicsStep() {
    if (++steps_ % stepsBetweenThoughts != 0) return;
    if (player) removeUnwanted();
    // Taken after the removal, so that nobody brakes for a car that has just been hidden.
    const std::vector<RoadUser> others = roadUsers();
    for (const Ref<TrafficCar>& car : driving_) car->think(others, stepsBetweenThoughts * World::physicsStep);
    if (player && std::ssize(driving_) < maxActiveVehicles && !models_.empty() && !starts_.empty()) tryToAdd(others);
}

void Traffic::onSleep() {
    for (const Ref<TrafficCar>& car : std::exchange(driving_, {})) {
        if (!car) continue;
        car->leave();
        spare_.push_back(car);
    }
}

std::vector<RoadUser> Traffic::roadUsers() const {
    std::vector<RoadUser> users;
    users.reserve(driving_.size() + 1);
    for (const Ref<TrafficCar>& car : driving_) users.push_back(car->asRoadUser());
    if (player && player->isLive()) {
        const Body* body = player->get<Body>();
        users.push_back({player.get(), player->worldPosition(), player->forward(), body ? body->velocity() : Vec3(0)});
    }
    return users;
}

bool Traffic::isWanted(const TrafficCar& car) const {
    const Vec3 position = car.node().worldPosition();
    return car.standingTime() < patience &&
           glm::distance(position, player->worldPosition()) < reachToward(*player, position) + leaveMargin;
}

void Traffic::removeUnwanted() {
    for (auto car = driving_.begin(); car != driving_.end();) {
        const Vec3 position = (*car)->node().worldPosition();
        // Counted afresh for each car, so that removal for surplus stops as soon as the number
        // fits.
        const bool surplus = std::ssize(driving_) > maxActiveVehicles;
        // The sight test knows the main camera's view alone, so nearness has to protect the cars
        // behind the player.
        const bool inMirror = glm::distance(position, player->worldPosition()) < nearestStart;
        if ((!surplus && isWanted(**car)) || inMirror || isInSight(position)) {
            ++car;
            continue;
        }
        (*car)->leave();
        spare_.push_back(*car);
        car = driving_.erase(car);
    }
}

bool Traffic::isGoodStart(Vec3 point, std::span<const RoadUser> others) const {
    const float distance = glm::distance(point, player->worldPosition());
    if (distance < nearestStart || distance > reachToward(*player, point)) return false;
    const auto crowds = [&](const RoadUser& other) {
        // Also looks 1.5 seconds on at the present velocity, so that nobody is about to run into
        // the new car.
        return glm::distance(point, other.position) < startRoom ||
               glm::distance(point, other.position + other.velocity * 1.5f) < startRoom;
    };
    return std::ranges::none_of(others, crowds) && !isInSight(point);
}

void Traffic::tryToAdd(std::span<const RoadUser> others) {
    for (int attempt = 0; attempt < triesForStart; ++attempt) {
        const Start& start = random_.pick(starts_);
        // Asks for two places though one car enters, so that a start does not take the last room
        // in a lane.
        if (!rightOfWay_.hasRoom(start.lane, 2) || !isGoodStart(start.position, others)) continue;
        TrafficCar& car = spareCar();
        car.enter(start.lane, start.along);
        driving_.push_back(car);
        return;
    }
}

// Every model is made before any car is used again, so that a few cars do not all look alike.
TrafficCar& Traffic::spareCar() {
    const std::size_t made = driving_.size() + spare_.size();
    if (made >= models_.size() && !spare_.empty()) {
        std::swap(random_.pick(spare_), spare_.back());
        // Refers to the component and not to the list's entry, so it stays valid after the pop.
        TrafficCar& car = *spare_.back();
        spare_.pop_back();
        return car;
    }
    // With three models and two cars made, the third model is next; once all are made and none is
    // spare, the count wraps round to the first.
    const TrafficModel& model = models_[made % models_.size()];
    Node& car = node().spawn(model.look);
    car.hide();
    return car.add<TrafficCar>(lanes_, rightOfWay_, model.size, random_.bits());
}

}  // namespace qv
