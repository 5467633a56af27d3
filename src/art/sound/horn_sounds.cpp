/*
 * Shapes horns from pulse tones and lists them as recipes. `honk` makes a single blast, and most
 * of the horns are one or more of these laid out in time; the klaxon builds its own tone.
 */
#include "art/sound/horn_sounds.h"

#include "art/sound/instruments.h"
#include "art/sound/recipe.h"
#include "art/sound/sources.h"

namespace qv::synth {

Wave honk(double length, std::initializer_list<double> pitches, double flare) {
    Wave horn;
    // Every voice slides up from 0.9 of its pitch and drifts with the same seed, so a chord wavers
    // as one.
    for (double hertz : pitches)
        horn.add(pulse(length, settle(0.9 * hertz, hertz, 0.012) * wander(30, 0.003, 1), 0.22));
    return horn.highPass(280).resonate(flare, 3, 2).drive(2).lowPass(2 * flare).fade(0.008, 0.04).normalise();
}

namespace {

Wave everyday() {
    return honk(0.55, {415, 510}, 2300);
}

Wave doubleBeep() {
    return honk(0.13, {590}, 2900).add(honk(0.26, {590}, 2900), 1, 0.2);
}

Wave lorry() {
    return honk(1.05, {156, 196, 233}, 1100).add(noise(1.05, 1).bandPass(2500), 0.08).fade(0.04, 0.2);
}

Wave klaxon() {
    const Curve motor{{0, 110}, {0.16, 190}, {0.22, 175}, {0.36, 340}, {0.7, 360}, {0.95, 170}};
    const Curve throat{{0, 750}, {0.22, 700}, {0.34, 480}, {0.6, 560}, {0.75, 1100}};
    return pulse(0.95, motor, 0.1).bandPass(throat, 2).drive(4).resonate(1900, 3, 1).lowPass(4000).fade(0.02, 0.12);
}

/// The rhythm that a wedding convoy sounds.
Wave wedding() {
    Wave convoy;
    for (double at : {0.0, 0.33, 0.66, 0.825, 0.99})
        convoy.add(honk(at == 0.66 || at == 0.825 ? 0.11 : 0.22, {466, 587, 698}, 2600), 1, at);
    return convoy;
}

/// The trumpets of a coach.
Wave melody() {
    Wave tune;
    int played = 0;
    // After seven notes `played` is 7, so the closing chord enters at 0.875 seconds, on the beat.
    for (const char* note : {"D4", "F#4", "G4", "A4", "Bb4", "A4", "F#4"})
        tune.add(honk(0.13, {pitch(note)}, 1600), 1, 0.125 * played++);
    return tune.add(honk(0.45, {pitch("A4"), pitch("D5")}, 1600), 1, 0.125 * played);
}

}  // namespace

Recipes hornSounds() {
    // The order must match the indices of `hornSoundName`, or horns sound under the wrong names.
    constexpr Wave (*horns[hornSoundCount])() = {everyday, doubleBeep, lorry, klaxon, wedding, melody};
    Recipes recipes;
    for (int i = 0; i < hornSoundCount; ++i)
        recipes.push_back({hornSoundName(i), [make = horns[i]] { return make().room(0.35, 0.12); }, 1});
    return recipes;
}

}  // namespace qv::synth
