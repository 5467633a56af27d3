// What a traffic driver decides: which way to go, and how fast.
#include "vehicle/traffic/traffic_car.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float gentleBraking = 3.6f;  ///< Metres a second squared; what the driver plans with.
constexpr float queueGap = 2.2f;       ///< Metres kept to what stands ahead.
constexpr float headway = 0.5f;        ///< Seconds kept on top of that.
constexpr float sideMargin = 0.3f;     ///< Metres.
constexpr float lookStep = 1;          ///< Metres between the points of the way ahead that are checked.
constexpr float askAhead = 10;         ///< Metres before it would have to brake, at which a driver asks to cross.
constexpr float lostDistance = 9;      ///< Metres from its lane, beyond which a car stays where it is.
constexpr float crawl = 0.3f;          ///< Metres a second.

float brakingDistance(float speed) {
    return speed * speed / (2 * gentleBraking);
}

/// The speed from which gentle braking over `distance` comes down to `finalSpeed`.
float approachSpeed(float distance, float finalSpeed = 0) {
    return std::sqrt(std::max(0.f, finalSpeed * finalSpeed + 2 * gentleBraking * distance));
}

}  // namespace

float RoadUser::distanceTo(Vec3 point) const {
    const Vec3 offset = point - position;
    const Vec2 local{offset.x * forward.z - offset.z * forward.x, offset.x * forward.x + offset.z * forward.z};
    return glm::length(glm::max(glm::abs(local) - halfSize, 0.f));
}

void TrafficCar::enter(int lane, float along) {
    lane_ = lane;
    along_ = along;
    strayed_ = standingTime_ = shakenFor_ = 0;
    temper_ = random_.between(0.85f, 1.05f);
    speed_ = wantedSpeed_ = std::min(current().speedLimit * 0.7f, approachSpeed(distanceToEnd() - size_.z));
    rightOfWay_.book(lane_);
    planOn();
    node().setWorldPose(current().path.at(along).pose());
    node().show();
}

void TrafficCar::leave() {
    rightOfWay_.leave(current().isLink() ? next_ : lane_);
    giveUpTurn();
    node().hide();
}

RoadUser TrafficCar::asRoadUser() const {
    const Pose pose = body_.pose();
    const bool queues = !mayCross_ && strayed_ < lostDistance;
    return {&node(),
            pose.position,
            pose.rotation * axis::forward,
            body_.velocity(),
            {size_.x / 2, size_.z / 2},
            queues ? lane_ : -1};
}

Route::Point TrafficCar::ahead(float metres) const {
    const float beyond = metres - distanceToEnd();
    if (beyond <= 0) return current().path.at(along_ + metres);
    const Lane& next = lanes_[next_];
    if (beyond <= next.path.length() || !next.isLink()) return next.path.at(beyond);
    return lanes_[next.next.front()].path.at(beyond - next.path.length());
}

// Of two ways picked at random it takes the faster, so that most cars go straight on.
void TrafficCar::planOn() {
    const int one = random_.pick(current().next), other = random_.pick(current().next);
    next_ = lanes_[one].speedLimit >= lanes_[other].speedLimit ? one : other;
}

void TrafficCar::followProgress(Vec3 position) {
    along_ = current().path.locate(position, along_).distance;
    strayed_ = glm::length((current().path.at(along_).position - position) * Vec3(1, 0, 1));
    if (distanceToEnd() > 0.01f) return;

    if (current().isLink()) {
        rightOfWay_.release(*this);
        mayCross_ = false;
    } else {
        if (!mayCross_) return;  // Pushed over the line.
        rightOfWay_.leave(lane_);
    }
    lane_ = next_;
    along_ = 0;
    planOn();
}

TrafficCar::Obstacle TrafficCar::findObstacle(std::span<const RoadUser> others) const {
    const Vec3 position = body_.pose().position;
    const float nose = size_.z / 2, range = queueGap + 3 + speed_ * headway + brakingDistance(speed_);
    Obstacle nearest;
    for (const RoadUser& other : others) {
        if (other.node == &node() || glm::distance(other.position, position) > range + 6) continue;
        // No point within the room that is left can touch the other, so the search skips them.
        for (float gap = 0, room = 0; gap < std::min(range, nearest.gap); gap += std::max(room, lookStep)) {
            const Route::Point point = ahead(nose + gap);
            room = other.distanceTo(point.position) - size_.x / 2 - sideMargin;
            if (room < 0) nearest = {gap, std::max(0.f, glm::dot(other.velocity, point.direction))};
        }
    }
    return nearest;
}

bool TrafficCar::isFirstInQueue(std::span<const RoadUser> others) const {
    return std::ranges::none_of(others, [&](const RoadUser& other) {
        return other.queuesOn == lane_ && other.node != &node() &&
               current().path.locate(other.position, along_).distance > along_;
    });
}

void TrafficCar::takeTurn(std::span<const RoadUser> others, const Obstacle& obstacle) {
    const float toLine = distanceToEnd() - size_.z / 2;
    const bool heldUp = isShaken() || strayed_ > lostDistance || (obstacle.gap < toLine && obstacle.speed < crawl);
    const bool isNear = toLine < brakingDistance(speed_) + askAhead;
    if (mayCross_) {
        if (heldUp && speed_ < crawl) giveUpTurn();
    } else if (heldUp || !isFirstInQueue(others)) {
        rightOfWay_.release(*this);
    } else if (isNear && rightOfWay_.ask(*this, next_)) {
        mayCross_ = true;
        rightOfWay_.book(lanes_[next_].next.front());
    }
}

void TrafficCar::giveUpTurn() {
    if (mayCross_ && !current().isLink()) rightOfWay_.leave(lanes_[next_].next.front());
    rightOfWay_.release(*this);
    mayCross_ = false;
}

void TrafficCar::think(std::span<const RoadUser> others, float interval) {
    const Obstacle obstacle = findObstacle(others);
    if (!current().isLink()) takeTurn(others, obstacle);
    const float forJunction = mayCross_ ? approachSpeed(distanceToEnd(), lanes_[next_].speedLimit)
                                        : approachSpeed(distanceToEnd() - size_.z / 2 - 1);
    const float forObstacle = approachSpeed(obstacle.gap - queueGap - speed_ * headway, obstacle.speed);
    wantedSpeed_ = std::min({current().speedLimit * temper_, forJunction, forObstacle});
    if (strayed_ > lostDistance) {
        shake(1);
        rightOfWay_.release(*this);
    }
    standingTime_ = speed_ < crawl ? standingTime_ + interval : 0;
    showLamps();
}

}  // namespace qv
