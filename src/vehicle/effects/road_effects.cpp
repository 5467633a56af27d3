/*
 * Leaves skid marks, tyre smoke and sparks for one car, and only near the camera. Each frame every
 * wheel passes through mark and puff, which both take their strength from scrub and keep their
 * progress in that wheel's Trail. A mark is built edge by edge, each piece joining the trail's
 * last edge to a new one. Sparks stand apart: they answer the car's impact signal.
 */
#include "vehicle/effects/road_effects.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "vehicle/vehicle_settings.h"

namespace qv {
namespace {

constexpr float reach = 70;                              ///< Metres from the camera.
constexpr float markingSlip = 0.3f;                      ///< Below it a tyre leaves nothing.
constexpr float shortestPiece = 0.6f, longestPiece = 5;  ///< Metres. A longer step was a jump to another place.
constexpr float markHeight = 0.02f;                      ///< Metres above the ground.
constexpr float puffsASecond = 18;                       ///< From a tyre in a full slide.

constexpr ParticleLook tyreSmoke{.life = 1.1f,
                                 .velocity{0, 0.9f, 0},
                                 .scatter = 0.8f,
                                 .acceleration{0, 0.4f, 0},
                                 .drag = 2,
                                 .startSize = 0.5f,
                                 .endSize = 1.7f,
                                 .optional = true};

constexpr ParticleLook sparks{.life = 0.45f,
                              .velocity{0, 2.2f, 0},
                              .scatter = 5,
                              .acceleration{0, -9.8f, 0},
                              .drag = 1.5f,
                              .startSize = 0.14f,
                              .endSize = 0.06f,
                              .color = rgb(0xffe2a0),
                              .endTint{1, 0.45f, 0.15f, 0.4f},
                              .additive = true,
                              .optional = true};

struct GroundColors {
    Color mark, puff;
};

// The surface's value picks the row, so the rows must stand in the order of Surface::Kind.
GroundColors colorsOf(Surface::Kind ground) {
    constexpr GroundColors colors[]{{rgb(0x0c0c0e, 0.6f), rgb(0xe6e4e0, 0.5f)},
                                    {rgb(0x4a3620, 0.4f), rgb(0xcdb088, 0.5f)},
                                    {rgb(0x2c2c14, 0.45f), rgb(0x9a9468, 0.3f)}};
    return colors[static_cast<int>(ground)];
}

/// 0..1. Loose ground is churned by any tyre that rolls over it at speed.
float scrub(const Wheel& wheel, float kmh) {
    if (!wheel.grounded) return 0;
    // Slip 0.65 gives 0.5. On loose ground a wheel that does not slip still gives 0.3 at 35 km/h.
    const float sliding = clamp01((wheel.slip - markingSlip) / (1 - markingSlip));
    return wheel.surface.kind == Surface::Kind::Paved ? sliding : std::max(sliding, 0.6f * clamp01((kmh - 10) / 50));
}

}  // namespace

RoadEffects::RoadEffects(Vehicle& car)
    : car_(car), smoke_(node().add<Particles>(tyreSmoke)), sparks_(node().add<Particles>(sparks)) {
    car.impact.connect(*this, [this](const Contact& contact) { throwSparks(contact); });
}

bool RoadEffects::isNearCamera() const {
    const Camera* camera = Camera::main();
    return camera && glm::distance(camera->node().worldPosition(), node().worldPosition()) < reach;
}

void RoadEffects::onLateFrame() {
    // Clears the trails too, so that a car that comes back into reach does not join its new marks
    // to old ones.
    if (!marks_ || !isNearCamera()) return trails_.fill({});
    for (int i = 0; i < 4; ++i) {
        mark(car_.wheels[i], trails_[i]);
        puff(car_.wheels[i], trails_[i]);
    }
}

void RoadEffects::mark(const Wheel& wheel, Trail& trail) {
    if (!vehicleSettings().skidMarks) return trail.end.reset();
    const float strength = scrub(wheel, car_.speed());
    // A wheel that has stopped scrubbing goes on while it has a trail, which still needs its faded
    // end.
    if (strength == 0 && !trail.end) return;
    // The lift keeps the mark from flickering against the ground in the same plane.
    const Vec3 point = wheel.contactPoint + wheel.contactNormal * markHeight;
    Color color = colorsOf(wheel.surface.kind).mark;
    // The root makes weak marks visible sooner: strength 0.25 gives half the alpha.
    color.a *= std::sqrt(strength);

    const Vec3 step = trail.end ? point - (trail.end->left + trail.end->right) / 2.f : Vec3(0);
    const float length = glm::length(step);
    // A wheel in the air or a jump breaks the trail, so no piece spans the gap.
    if (!wheel.grounded || length > longestPiece) return trail.end.reset();
    if (!trail.end) {
        // There is no direction yet to lay a width across, so the trail starts as a clear point
        // and fades in from it.
        trail.end = {point, point, withAlpha(color, 0)};
        return;
    }
    // The old edge stays, so short steps add up over frames until a piece is long enough.
    if (length < shortestPiece) return;

    // The cross product points sideways along the ground, across the wheel's path.
    const Vec3 half = glm::cross(wheel.contactNormal, step / length) * (car_.tuning().size.wheelWidth / 2);
    const SkidMarks::Edge edge{point - half, point + half, color};
    marks_->add(*trail.end, edge);
    // At strength 0 the edge just added was fully clear, so the mark fades out before its trail
    // ends.
    trail.end = strength > 0 ? std::optional(edge) : std::nullopt;
}

void RoadEffects::puff(const Wheel& wheel, Trail& trail) {
    // Fractions of a puff are saved up: a full slide at 60 frames a second adds 0.3 a frame and
    // puffs on the fourth.
    trail.puffsDue += puffsASecond * scrub(wheel, car_.speed()) * world().frameTime();
    if (trail.puffsDue < 1) return;
    // Keeps only the fraction. After a slow frame 2.4 gives one puff and leaves 0.4, so puffs do
    // not pile up.
    trail.puffsDue -= std::floor(trail.puffsDue);
    // One emitter serves all four wheels, so its colour is set before each burst.
    smoke_.look.color = colorsOf(wheel.surface.kind).puff;
    smoke_.carriedVelocity = car_.body().velocity() * 0.35f;
    smoke_.burstAt(wheel.contactPoint + wheel.contactNormal * 0.2f, 1);
}

void RoadEffects::throwSparks(const Contact& contact) {
    if (!isNearCamera()) return;
    sparks_.carriedVelocity = car_.body().velocity() * 0.6f + contact.normal;
    // Three sparks for each metre a second, up to 36 from 12 metres a second on.
    sparks_.burstAt(contact.point, std::min(static_cast<int>(3 * contact.speed), 36));
}

}  // namespace qv
