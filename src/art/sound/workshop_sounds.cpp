// The tools that work on a car.
#include "art/sound/workshop_sounds.h"

#include "art/sound/instruments.h"
#include "art/sound/recipe.h"
#include "art/sound/sources.h"
#include "engine/core/random.h"

namespace qv::synth {

Wave airWrench(double length) {
    const Curve motor = settle(300, 1150, 0.06);
    Wave wrench =
        saw(length, motor).bandPass(2200).gain(0.25).add(noise(length, 1).bandPass(5000), 0.25).fade(0.02, 0.06);
    // Blows are 1/32 s apart but counted at 30 a second, so the last one starts before the motor
    // ends: 0.24 s gets 7 blows, the last at 0.22 s. Three seeds take turns so that neighbouring
    // blows differ.
    for (int blow = 1; blow < length * 30; ++blow) wrench.add(clang(760, 0.008, 2 + blow % 3), 0.8, blow / 32.0);
    return wrench.normalise();
}

Wave ratchet(int clicks) {
    Wave wave;
    // Two seeds alternate, and the gain climbs from 0.7 towards 1 as the ratchet tightens. No
    // clicks give an empty wave.
    for (int i = 0; i < clicks; ++i) wave.add(clang(1700, 0.006, 5 + i % 2), 0.7 + 0.3 * i / clicks, 0.034 * i);
    return wave;
}

namespace {

Wave sprayCan() {
    Wave can;
    // One seed for all the shakes keeps it the same ball; only the pitch alternates.
    for (int shake = 0; shake < 4; ++shake) can.add(clang(shake % 2 ? 2100 : 1750, 0.014, 7), 0.8, 0.085 * shake);
    const Wave mist =
        noise(0.75, 8).highPass(2800).resonate(6000, 2, 1).lowPass(9000).gain(wobble(3, 0.2)).fade(0.03, 0.25);
    // The last shake starts at 0.255 s, so the spray follows it.
    return can.add(mist, 0.4, 0.36);
}

Wave rimChange() {
    // The room comes last, so that both runs of the wrench and the final knock share one
    // reverberation.
    return airWrench(0.24).add(airWrench(0.34), 1, 0.33).add(clang(330, 0.07, 9), 0.8, 0.7).room(0.5, 0.2);
}

/// A panel is set down, screwed on, and snaps home.
Wave spoiler() {
    const Curve motor{{0, 180}, {0.08, 420}, {0.3, 400}, {0.4, 250}};
    Wave panel = thump(140, 0.03).add(burst(700, 0.015, 10), 0.7);
    panel.add(pulse(0.4, motor, 0.2).bandPass(1500, 1.5).gain(wobble(45, 0.3)).fade(0.03, 0.05), 0.45, 0.12);
    // The motor runs from 0.12 to 0.52 s, and the snap waits for it to stop.
    return panel.add(burst(2400, 0.008, 11).add(thump(220, 0.02), 0.8), 1, 0.56).room(0.4, 0.2);
}

Wave suspension() {
    const Curve coil = settle(130, 215, 0.09) * wobble(17, 0.09);
    // Normalised after the filter and decay, which change the level, so that the 0.8 below is its
    // true share of the mix.
    const Wave spring = saw(0.6, coil).bandPass(settle(1500, 500, 0.15), 3).decay(0.16).normalise();
    return ratchet(6).add(clang(210, 0.05, 12), 0.7, 0.24).add(spring, 0.8, 0.25).room(0.4, 0.2);
}

Wave repair() {
    Wave work;
    for (int blow = 0; blow < 3; ++blow)
        work.add(clang(610 + 25 * blow, 0.06, 13).add(thump(150, 0.02), 0.5), 0.8, 0.19 * blow);
    return work.add(ratchet(7), 0.8, 0.58).add(chime(pitch("G6"), 0.14), 0.45, 0.9).room(0.6, 0.25);
}

/// Bubbles that rise in pitch as the tank fills, and the nozzle that cuts off.
Wave refuel() {
    Wave fuel = noise(1.05, 14).bandPass({{0, 500}, {1, 1300}}, 2).gain(wander(25, 0.6, 1)).fade(0.1, 0.1).gain(0.7);
    Random random(15);
    // `at` is both the time and the fill level: the middle pitch is 245 Hz at the start and 420 Hz
    // at 0.5 s. Each draw moves the generator on, so another draw in the loop would change all
    // later bubbles.
    for (double at = 0.04; at < 0.95; at += random.between(0.04f, 0.09f)) {
        const double hertz = (230 + 380 * at) * random.between(0.8f, 1.25f);
        fuel.add(sine(0.09, {{0, hertz}, {0.09, 1.9 * hertz}}).decay(0.025), random.between(0.35f, 0.7f), at);
    }
    return fuel.add(clang(450, 0.02, 16), 0.8, 1.02).add(chime(pitch("D6"), 0.12), 0.5, 1.14).room(0.4, 0.15);
}

/// It starts again for as long as a control is held, so it is level and has short ends.
Wave airValve() {
    // No room is added, as its tail would lengthen the wave and leave a gap in the level at each
    // restart.
    Wave air = noise(0.8, 17).bandPass(3200, 0.8).resonate(4300, 8, 1.2).lowPass(8000).gain(wander(12, 0.12, 2));
    return air.add(pulse(0.8, 55, 0.2).bandPass(320, 2), 0.35).fade(0.015, 0.05);
}

}  // namespace

Recipes workshopSounds() {
    return {
        {"Car_Painting", sprayCan, -3},    {"Car_RimChange", rimChange, -3}, {"Car_Spoiler", spoiler, -3},
        {"Car_Suspesion", suspension, -2}, {"Car_Repair", repair, -2},       {"Car_FuelFull", refuel, -1},
        {"Penumatic", airValve, -6},
    };
}

}  // namespace qv::synth
