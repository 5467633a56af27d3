/*
 * Defines the looks of the exhaust effects and wraps each in a template that adds one Particles to
 * the node it builds. ExhaustFlames takes the two flames from here by member pointer, so a hub can
 * replace a template without a change there.
 */
#include "vehicle/effects/car_effect_templates.h"

#include "engine/render/particles.h"

namespace qv {
namespace {

// Rate times life is about 29 particles at once. They shrink as they go, so the flame tapers.
constexpr ParticleLook nitroFlame{.rate = 260,
                                  .life = 0.11f,
                                  .velocity{0, 0, 9},
                                  .scatter = 0.5f,
                                  .startSize = 0.3f,
                                  .endSize = 0.14f,
                                  .endTint{0.7f, 0.6f, 1, 0.1f},
                                  .additive = true};

// Slower and more scattered than the nitro flame, and it grows as it fades, so it reads as a burst
// rather than a jet.
constexpr ParticleLook backfireFlame{.rate = 200,
                                     .life = 0.12f,
                                     .velocity{0, 0.4f, 5.5f},
                                     .scatter = 1.3f,
                                     .startSize = 0.22f,
                                     .endSize = 0.45f,
                                     .endTint{1, 0.45f, 0.5f, 0},
                                     .additive = true};

// Drag soon slows the smoke while the upward acceleration lifts it, and it swells to almost seven
// times its size.
constexpr ParticleLook showSmoke{.rate = 32,
                                 .life = 1.7f,
                                 .velocity{0, 0.5f, 3.2f},
                                 .scatter = 1.3f,
                                 .acceleration{0, 0.9f, 0},
                                 .drag = 1.4f,
                                 .startSize = 0.22f,
                                 .endSize = 1.5f,
                                 .density = 0.42f};

// The look is captured by copy, so the template does not depend on the reference after this
// returns.
Template emitter(std::string name, const ParticleLook& look) {
    return {std::move(name), [look](Node& node) { node.add<Particles>(look); }};
}

}  // namespace

CarEffectTemplates::CarEffectTemplates()
    : NOS_Prefab(emitter("nitroFlame", nitroFlame)),
      BackFire_Prefab(emitter("backfire", backfireFlame)),
      DodzaPrefab(emitter("dodza", showSmoke)),
      DodzaNetworkPrefab(emitter("networkDodza", showSmoke)) {}

}  // namespace qv
