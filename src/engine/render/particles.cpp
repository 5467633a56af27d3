/*
 * Emits particles and works out how they look at a given moment. emit() stores just the birth
 * state, onLateFrame() adds new births and removes the expired, and sprites() computes position,
 * size and colour from age alone. The deque is kept in order of birth, on which both the removal
 * at the front and the limit on numbers rely.
 */
#include "engine/render/particles.h"

#include "engine/render/graphics_settings.h"

namespace qv {
namespace {

constexpr std::size_t mostParticles = 400;
constexpr float longestTrail = 10;    ///< Metres in a frame; a node that moved farther was put there.
constexpr float smokeFadeIn = 0.08f;  ///< Share of a life.

}  // namespace

void Particles::burstAt(Vec3 worldPoint, int count) {
    for (int i = 0; i < count; ++i) emit(worldPoint, 0);
}

void Particles::emit(Vec3 origin, float age) {
    if (look.optional && !graphics().particles) return;
    // A height drawn evenly from -1 to 1, with an even bearing, spreads directions evenly over the
    // sphere; two even angles would crowd the poles.
    const float rise = random_.between(-1, 1), bearing = random_.between(0, 2 * pi), level = std::sqrt(1 - rise * rise);
    const Vec3 scatter = Vec3(level * std::cos(bearing), rise, level * std::sin(bearing)) * look.scatter;
    const Vec3 velocity = node().worldRotation() * look.velocity + scatter * random_.between(0.4f, 1) + carriedVelocity;
    if (particles_.size() == mostParticles) particles_.pop_front();
    particles_.push_back({world().time().count() - age, origin, velocity, look.color,
                          look.life * random_.between(0.75f, 1), random_.between(-pi, pi)});
}

void Particles::onLateFrame() {
    // Stops at the first survivor. Lives differ in length, so an expired particle can wait behind
    // a longer-lived one; sprites() skips those.
    const double time = world().time().count();
    while (!particles_.empty() && time - particles_.front().birth >= particles_.front().life) particles_.pop_front();
    // Forgetting the position keeps a later restart from laying a trail from the old place.
    if (!playing_ || look.rate <= 0) return lastPosition_.reset();

    // Births are spread over the way that the node came in this frame, so that a fast one leaves an even trail.
    const Vec3 position = node().worldPosition();
    const Vec3 from =
        lastPosition_ && glm::distance(*lastPosition_, position) < longestTrail ? *lastPosition_ : position;
    const float frameTime = world().frameTime();
    // The oldest is born first, which keeps the deque in order. At 20 a second, a frame of 0.1 s
    // and 0.5 owed make 2.5: births aged 0.075 and 0.025 s, placed 75% and 25% of the way back,
    // with 0.5 left owing. A frame time of 0 adds nothing, so the division is not reached.
    for (due_ += look.rate * frameTime; due_ >= 1; --due_) {
        const float age = (due_ - 1) / look.rate;
        emit(glm::mix(position, from, age / frameTime), age);
    }
    lastPosition_ = position;
}

void Particles::onSleep() {
    particles_.clear();
    lastPosition_.reset();
}

std::vector<Spot> Particles::sprites() const {
    std::vector<Spot> sprites;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(world().time().count() - particle.birth);
        if (age >= particle.life) continue;
        const float share = age / particle.life;
        // The integral of a speed that decays by exp(-drag * t). It levels off at 1 / drag;
        // without drag it is simply the age.
        const float coasted = look.drag > 0 ? (1 - std::exp(-look.drag * age)) / look.drag : age;
        Color color = particle.color * glm::mix(Color(1), look.endTint, share);
        color.a *= look.density;
        if (!look.additive) color.a *= clamp01(share / smokeFadeIn);
        // Growth is quick at first and then slows: at half its life a particle has done 75% of it.
        sprites.push_back({particle.origin + particle.velocity * coasted + look.acceleration * (age * age / 2),
                           glm::mix(look.startSize, look.endSize, share * (2 - share)), color,
                           particle.angle * (1 + share / 3)});
    }
    return sprites;
}

}  // namespace qv
