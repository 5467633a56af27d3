/*
 * Drives a car along a route by writing to its input, as a player would. Each physics step finds
 * the car's place on the route, picks a sideways offset, checks for progress, and then either
 * drives or backs out. The way ahead is a blend of the racing line and a lane parallel to the
 * route, with offLine_ running from 0 for the line to 1 for the lane. A car that stands still
 * backs out first, and one that makes no headway for long is put back on the road.
 */
#include "vehicle/opponent_driver.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float dt = World::physicsStep;
constexpr int stepsBetweenLooks = 4;

constexpr float paceSpread = 0.25f;   ///< Of skill, to either side, for a driver with none.
constexpr float edgeMargin = 0.8f;    ///< Metres between the car's side and the road's edge, on the racing line.
constexpr float laneChangeSpeed = 3;  ///< Metres a second.
constexpr float jumpDistance = 20;    ///< Metres in one step: the car has been put somewhere else.

// Seconds.
constexpr float steeringLead = 0.16f, pedalLead = 0.1f;
constexpr float aimTime = 0.6f;             ///< To get back to its line.
constexpr float patience = 1, grudge = 10;  ///< For its impatience to grow, and to fade.
constexpr float stuckTime = 1.2f, backingTime = 1.6f, rescueTime = 12;

constexpr float milestoneGap = 8;  ///< Metres.

Vehicle& vehicleOn(Node& node) {
    Vehicle* car = node.get<Vehicle>();
    if (!car) throw std::logic_error("A driver needs a Vehicle on its node: " + node.path());
    return *car;
}

float varied(float skill) {
    skill = clamp01(skill);
    // The spread shrinks as skill grows: 0.6 becomes 0.5 to 0.7, while 1 stays exact.
    return skill < 1 ? clamp01(skill + (1 - skill) * rng().between(-paceSpread, paceSpread)) : skill;
}

}  // namespace

// line_ and lane_ are built from route_ and car_, so those must be declared ahead of them.
OpponentDriver::OpponentDriver(std::shared_ptr<const Route> route, float skill)
    : car_(vehicleOn(node())),
      route_(std::move(route)),
      skill_(varied(skill)),
      line_(RacingLine::widest(*route_, car_.tuning().size.width / 2 + edgeMargin)),
      lane_(RacingLine::parallel(*route_)) {}

void OpponentDriver::onWake() {
    car_.driver = this;
    lastPosition_ = node().worldPosition();
    place_ = route_->locate(lastPosition_);
    offset_ = place_.offset;
    // Starting in the lane at the car's own offset lets it ease over to the racing line instead of
    // swerving to it.
    offLine_ = 1;
    milestone_ = progress_;
    sinceMilestone_ = standing_ = backing_ = 0;
    steps_ = 0;
}

void OpponentDriver::onSleep() {
    // Input stays as set, so the car would otherwise go on with the last pedals and steering.
    car_.input = {};
}

void OpponentDriver::onPhysicsStep() {
    // The speed plans depend on braking power, and are made again only when it changes.
    if (plannedBraking_ != car_.brakingPower()) planSpeeds();
    followProgress();
    chooseLane();
    watchProgress();
    backing_ > 0 ? backOut() : drive();
}

void OpponentDriver::planSpeeds() {
    plannedBraking_ = car_.brakingPower();
    const RacingLine::Effort effort{.cornering = glm::mix(0.42f, 0.97f, skill_),
                                    .braking = glm::mix(0.42f, 0.97f, skill_)};
    line_.planSpeeds(car_, effort);
    lane_.planSpeeds(car_, effort);
}

void OpponentDriver::followProgress() {
    const Vec3 position = car_.body().pose().position;
    const bool jumped = glm::distance(std::exchange(lastPosition_, position), position) > jumpDistance;
    const Route::Place place = jumped ? route_->locate(position) : route_->locate(position, place_.distance);
    progress_ += route_->gap(place_.distance, place.distance);
    place_ = place;
    // A jump counts neither as headway nor as lost ground.
    if (jumped) milestone_ = progress_;
}

void OpponentDriver::chooseLane() {
    const float speed = std::max(car_.forwardSpeed(), 0.f);
    const float ideal = line_.at(place_.distance).offset;
    const float soon = line_.at(place_.distance + 0.6f * speed).offset;
    // Looks at the traffic every fourth step and reuses the answer in between. onWake() zeroes
    // steps_, so the first step after it always looks.
    if (steps_++ % stepsBetweenLooks == 0) road_ = lookAhead(car_, *route_, place_, soon, impatience_ > 0.3f);
    // Held up means that the road ahead is slower than both the car and its own plan, so slowing
    // for a bend does not count.
    const bool heldUp = road_.speed < std::min(speed + 1, wayAhead(0).speed);
    // Grows from 0 to 1 in one second and fades in ten, so the 0.3 above is passed after 0.3
    // seconds of being held up.
    impatience_ = clamp01(impatience_ + dt / (heldUp ? patience : -grudge));

    const auto allowed = [&](float offset) { return std::clamp(offset, road_.left, road_.right); };
    // Barred if traffic rules out the ideal offset here or 0.6 seconds ahead: with road_.right at
    // 2, an ideal of 3 is clamped and so barred.
    const bool barred = road_.crowded && (allowed(ideal) != ideal || allowed(soon) != soon);
    const bool astray = std::abs(offset_ - ideal) > 1.5f;
    offLine_ = moveToward(offLine_, barred || astray ? 1 : 0, 2 * dt);
    // On the racing line the ideal offset itself moves across the road. At 40 m/s and a heading of
    // 0.1 that is 4 m/s, which is added to the 3 of a lane change so that offset_ keeps up.
    const float sweep = (1 - offLine_) * speed * std::abs(line_.at(place_.distance).heading);
    offset_ = moveToward(offset_, barred ? allowed(ideal) : ideal, (laneChangeSpeed + sweep) * dt);
}

RacingLine::Point OpponentDriver::wayAhead(float seconds) const {
    const float distance = place_.distance + seconds * std::max(car_.forwardSpeed(), 0.f);
    RacingLine::Point lane = lane_.at(distance);
    // A parallel path bends more sharply on the inside: 5 metres in, a curvature of 0.05 becomes
    // 0.067. The floor keeps the divisor off zero near the bend's centre.
    lane.curvature /= std::max(1 - offset_ * lane.curvature, 0.4f);
    const RacingLine::Point line = line_.at(distance);
    lane.speed = std::min(lane.speed, line.speed);
    return line.toward(lane, offLine_);
}

/// Radians that `direction` must turn to the right to lead on to the chosen way.
float OpponentDriver::headingError(Vec3 direction) const {
    const Route::Point road = route_->at(place_.distance);
    const float heading = std::atan2(glm::dot(direction, road.right), glm::dot(direction, road.direction));
    // Aims at a point 0.6 seconds ahead, so 1 metre off at 20 m/s asks for about 0.08 radians. The
    // floor of 2.5 metres keeps slow cars from turning square across the road.
    const float closing = std::atan((offset_ - place_.offset) / std::max(2.5f, aimTime * car_.forwardSpeed()));
    // Wraps to the shorter way round: 6.5 becomes about 0.22.
    return std::remainder(wayAhead(0).heading + closing - heading, 2 * pi);
}

void OpponentDriver::drive() {
    const float speed = car_.forwardSpeed();
    const Vec3 nose = car_.body().pose().rotation * axis::forward;
    // The nose counts most at low speed and the direction of travel at high speed, so slides are
    // corrected too. Rolling backward, the velocity would point the wrong way and is left out.
    const float error = headingError(nose * 3.f + (speed > 0 ? car_.body().velocity() : Vec3(0)));
    const float curvature = wayAhead(steeringLead).curvature + 4 * error / std::max(speed, 6.f);
    // Left unclamped, as the excess over 1 tells below how far the bend is beyond the car's grip.
    const float steer = curvature / car_.steering.tightestTurn(speed, car_.corneringGrip(speed));
    car_.input.steer = std::clamp(speed < -1 ? -steer : steer, -1.f, 1.f);

    // When the steering is not enough, only less speed will do.
    const float pointingAway = std::max(std::abs(error) - 0.25f, 0.f);
    // The further the car points away, the slower it must go: an error of 0.35 allows 35 m/s, and
    // 1.25 only 8.
    const float recovering = pointingAway > 0 ? 5 + 3 / pointingAway : road_.speed;
    float wanted = std::min({wayAhead(pedalLead).speed, road_.speed, recovering});
    // At a demand of 1.1 the car may still gain speed. At 1.6 it aims for 0.5 m/s less than it
    // has, and from 2.1 for 2 less.
    if (std::abs(steer) > 1.1f && speed > 10)
        wanted = std::min(wanted, speed + 1 - std::min(std::abs(steer) - 1.1f, 1.f) * 3);
    workPedals(wanted);
}

void OpponentDriver::workPedals(float wantedSpeed) {
    VehicleInput& input = car_.input;
    const float speed = car_.forwardSpeed(), shortfall = wantedSpeed - speed;
    // At a standstill the brake would select reverse.
    const bool stopping = wantedSpeed < 1 && std::abs(speed) < 1.5f;
    // Holds 0.3 at the wanted speed and reaches full at 1 m/s short of it, before skill scales it
    // down.
    input.throttle =
        stopping ? 0 : clamp01(0.3f + 0.7f * shortfall) * glm::mix(road_.passed ? 0.1f : 0.75f, 1.f, skill_);
    // Starts at 0.25 m/s too fast and is full at 1.5.
    input.brake = stopping ? 0 : clamp01(-0.8f * shortfall - 0.2f);
    input.handbrake = stopping;
    input.boost = shortfall > 12 && std::abs(input.steer) < 0.4f;
}

bool OpponentDriver::shouldBeMoving() const {
    const bool arrived = !route_->isClosed() && route_->length() - place_.distance < milestoneGap;
    return car_.canControl && car_.engine.engineRunning && car_.body().frozen() == FrozenAxes{} && !arrived;
}

void OpponentDriver::watchProgress() {
    // Waiting with good reason also renews the milestone, so a long wait before the start brings
    // no rescue.
    if (!shouldBeMoving() || progress_ > milestone_ + milestoneGap) {
        milestone_ = progress_;
        sinceMilestone_ = 0;
    }
    sinceMilestone_ += dt;
    standing_ = shouldBeMoving() && backing_ <= 0 && std::abs(car_.forwardSpeed()) < 0.8f ? standing_ + dt : 0;

    if (sinceMilestone_ > rescueTime) {
        ++timesRescued_;
        Pose spot = freeSpot(car_, *route_, place_.distance);
        spot.position.y += 0.2f;
        car_.placeAt(spot);
        // Must come before onWake(), which overwrites the last place, or the move would be missing
        // from progress_.
        followProgress();
        onWake();
    } else if (standing_ > stuckTime) {
        ++timesStuck_;
        // Unequal times keep two cars that block each other from repeating the same dance.
        backing_ = backingTime + 0.4f * (timesStuck_ % 3);
    }
}

void OpponentDriver::backOut() {
    backing_ -= dt;
    const float error = headingError(car_.body().pose().rotation * axis::forward);
    // The brake, held alone at a standstill, selects reverse and then drives the car back, up to 5
    // m/s. The unnamed inputs become 0, which the gearbox needs for this. Steering is reversed
    // because the nose swings the other way when backing.
    car_.input = {.brake = car_.forwardSpeed() > -5 ? 1.f : 0.f, .steer = std::clamp(-2 * error, -1.f, 1.f)};
}

}  // namespace qv
