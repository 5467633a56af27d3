/*
 * Samples a route evenly, shapes a line across its width and works out a speed for each sample.
 * The line must be settled before it is measured, and measured before speeds are planned, since
 * the plan reads the tightness and crests found there. Both factories return a measured line, but
 * its speeds stay 0 until they are planned for a car.
 */
#include "vehicle/racing_line.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr float roughSpacing = 3;  ///< Metres.
constexpr int relaxRounds = 40;
constexpr float fastest = 200;          ///< Metres a second, beyond any car.
constexpr float lightestCrest = 0.75f;  ///< Share of its weight that a car may lose over a hill.

Vec3 level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Radians from one direction to another, positive to the right.
float turn(Vec3 from, Vec3 to) {
    // The cross product's vertical part ignores height just as level() does, so slopes do not
    // count as turning.
    return std::atan2(glm::cross(from, to).y, glm::dot(level(from), level(to)));
}

}  // namespace

RacingLine::Point RacingLine::Point::toward(const Point& other, float share) const {
    return {glm::mix(offset, other.offset, share), glm::mix(heading, other.heading, share),
            glm::mix(curvature, other.curvature, share), glm::mix(speed, other.speed, share)};
}

RacingLine::RacingLine(const Route& route) : closed_(route.isClosed()) {
    const int spans = std::max(static_cast<int>(route.length() / roughSpacing), 8);
    spacing_ = route.length() / spans;
    // An open route gets one more sample, at its very end; on a closed one that would repeat the
    // first.
    for (int i = 0; i < spans + !closed_; ++i) samples_.push_back({.road = route.at(i * spacing_)});
}

RacingLine RacingLine::widest(const Route& route, float margin) {
    RacingLine line(route);
    // From coarse to fine, because a change spreads by only one stride a round.
    for (int stride : {8, 4, 2, 1})
        for (int round = 0; round < relaxRounds; ++round) line.relax(stride, margin);
    line.measure();
    return line;
}

RacingLine RacingLine::parallel(const Route& route) {
    RacingLine line(route);
    line.measure();
    // A lane inside a bend is tighter than the middle. With a half width of 5 m and a radius of 20
    // m, 0.05 / (1 - 0.3 * 5 * 0.05) is about 0.054. The floor of 0.5 lets tightness at most
    // double.
    for (Sample& sample : line.samples_)
        sample.tightness /= std::max(1 - 0.3f * sample.road.halfWidth * sample.tightness, 0.5f);
    return line;
}

int RacingLine::wrap(int index) const {
    if (index >= 0 && index < count()) return index;
    return closed_ ? (index % count() + count()) % count() : std::clamp(index, 0, count() - 1);
}

/// Moves each point across the road until it bends as much as its neighbours do, on average.
void RacingLine::relax(int stride, float margin) {
    // A bend is compared over two strides each way, so the ends of an open route have too few
    // neighbours and stay in the middle.
    const int skipped = closed_ ? 0 : 2 * stride;
    for (int i = skipped; i < count() - skipped; ++i) {
        const auto point = [&](int steps) { return level(samples_[wrap(i + steps * stride)].position()); };
        const auto bend = [](Vec3 a, Vec3 b, Vec3 c) {
            return 2 * glm::cross(b - a, c - b).y /
                   std::max(glm::distance(a, b) * glm::distance(b, c) * glm::distance(a, c), 1e-3f);
        };
        const Vec3 before = point(-1), here = point(0), after = point(1);
        const float wanted = (bend(point(-2), before, here) + bend(here, after, point(2))) / 2;
        // Over a stride h, a shift s changes the point's own bend by about 2s/h² and its
        // neighbours' average by s/h² the other way, hence the 3.
        const float shift =
            (wanted - bend(before, here, after)) * glm::distance(before, here) * glm::distance(here, after) / 3;
        Sample& sample = samples_[i];
        const float room = std::max(sample.road.halfWidth - margin, 0.f);
        sample.line.offset = std::clamp(sample.line.offset - shift, -room, room);
    }
}

void RacingLine::measure() {
    for (int i = 0; i < count(); ++i) {
        const auto span = [&](int from, int to) {
            return samples_[wrap(i + to)].position() - samples_[wrap(i + from)].position();
        };
        // The ends of an open route lack a neighbour on one side and keep heading, curvature and
        // crest at 0.
        if (!closed_ && (i == 0 || i == count() - 1)) continue;
        Sample& sample = samples_[i];
        sample.line.heading = turn(sample.road.direction, span(-1, 1));
        const Vec3 in = span(-2, 0), out = span(0, 2);
        // The angle between the chords over their mean length: 0.3 rad between two of 6 m gives
        // 0.05, a radius of 20 m.
        sample.line.curvature = 2 * turn(in, out) / std::max(glm::length(in) + glm::length(out), 0.01f);
        sample.tightness = std::abs(sample.line.curvature);
        const auto slope = [&](int steps) { return samples_[wrap(i + steps)].road.direction.y; };
        sample.crest = (slope(-2) - slope(2)) / (4 * spacing_);
    }
}

void RacingLine::planSpeeds(const Vehicle& car, Effort effort) {
    for (Sample& sample : samples_) {
        const float lightening = std::max(sample.crest, 0.f) / gravity;
        float speed = 0;
        // Grip grows with speed, so the answer is closed in on from below.
        for (int round = 0; round < 3; ++round) {
            const float grip = car.corneringGrip(speed) * effort.cornering;
            // Speed squared times this must not exceed 1. The first term shares grip between the
            // bend and the weight lost over a crest; the second caps that loss at three quarters.
            const float bySpeedSquared =
                std::max(sample.tightness / grip + 0.6f * lightening, lightening / lightestCrest);
            speed = 1 / std::sqrt(std::max(bySpeedSquared, 1 / (fastest * fastest)));
        }
        sample.line.speed = speed;
    }
    // Standing still at the end of an open route, from which the backward pass below works out
    // where braking must begin.
    if (!closed_) samples_.back().line.speed = 0;

    // Twice round, so that the first bend of a lap also slows the end of the lap before.
    for (int i = closed_ ? 2 * count() : count() - 2; i >= 0; --i) {
        Sample &sample = samples_[wrap(i)], &next = samples_[wrap(i + 1)];
        const float squared = next.line.speed * next.line.speed;
        const float cornering = clamp01(squared * next.tightness / car.corneringGrip(next.line.speed));
        // What cornering leaves for braking: a bend that takes 0.6 of the grip leaves sqrt(1 -
        // 0.36) = 0.8. A crest takes its share too.
        const float tyres =
            car.corneringGrip(0) * std::sqrt(1 - cornering * cornering) * clamp01(1 - squared * sample.crest / gravity);
        const float braking = std::min(car.brakingPower(), tyres) * effort.braking + gravity * sample.road.direction.y;
        const float stretch = glm::distance(sample.position(), next.position());
        // Speeds are only ever lowered here. With 10 m/s at the next sample, 8 m/s² of braking and
        // 3 m between, sqrt(100 + 48) allows about 12.2. The floor of 0.5 keeps a steep descent
        // from making the braking negative.
        sample.line.speed = std::min(sample.line.speed, std::sqrt(squared + 2 * std::max(braking, 0.5f) * stretch));
    }
}

RacingLine::Point RacingLine::at(float distance) const {
    const float place = distance / spacing_;
    // Rounding down rather than toward zero keeps the share within 0..1 for negative distances
    // too: place -0.25 gives index -1 and share 0.75.
    const int index = static_cast<int>(std::floor(place));
    return samples_[wrap(index)].line.toward(samples_[wrap(index + 1)].line, place - index);
}

}  // namespace qv
