// The signals that start a race, and the police sirens.
#include <cmath>

#include "art/sound/engine_sounds.h"
#include "art/sound/instruments.h"
#include "art/sound/recipe.h"
#include "art/sound/sources.h"

namespace qv::synth {
namespace {

/// Two stabs of the throttle, and away.
Wave startRace() {
    const Curve rpm{{0, 1500}, {0.16, 4600}, {0.32, 2800}, {0.75, 6800}, {1.4, 5600}};
    // The filter closes from 0.7 s and the fade begins at 0.75 s, so the car seems to recede.
    Wave away = runEngine(EngineKind::V8, 1.4, rpm, EngineLoad::On).lowPass({{0.7, 8000}, {1.4, 700}}).fade(0.03, 0.65);
    return away.add(whoosh(0.9, {{0, 400}, {0.55, 2800}, {0.9, 900}}, 1), 0.4, 0.25).room(0.6, 0.2);
}

Wave beep(double hertz, double length) {
    // The sine lies an octave below the pulse. The fade takes the last 60% of the length, so a
    // beep of 0.26 s starts to fall at about 0.1 s.
    return pulse(length, hertz).lowPass(3.5 * hertz).add(sine(length, hertz / 2), 0.4).fade(0.004, 0.6 * length);
}

/// Three, two, one and go, at the times when the countdown shows them.
Wave countdown() {
    constexpr double go = 2.3;
    Wave count;
    for (double at : {0.0, 0.6, 1.4}) count.add(beep(pitch("D5"), 0.26), 0.5, at).add(stroke("dum"), 0.5, at);
    // Starts at 1.65 s and lasts 0.7 s, so it sweeps just past "go".
    count.add(whoosh(0.7, {{0, 400}, {0.7, 4000}}, 2), 0.2, go - 0.65);
    count.add(beep(pitch("D6"), 0.8), 0.55, go).add(stroke("kick"), 0.5, go).add(stroke("crash"), 0.4, go);
    return count.room(0.6, 0.2);
}

Wave throughLoudhailer(Wave tone) {
    // The fade precedes the echo and the room, so both can ring on after the tone.
    return tone.bandPass(1300, 0.9)
        .resonate(2400, 3, 0.6)
        .lowPass(4500)
        .fade(0.03, 0.25)
        .echo(0.11, 0.18)
        .room(0.6, 0.2);
}

Wave wail() {
    const auto sweep = [](double time) {
        // After 1.3 s the rise has come to about 1445 Hz, not quite 1500, so the fall starts there
        // and the pitch does not jump.
        return time < 1.3 ? settle(520, 1500, 0.45)(time) : settle(1445, 480, 0.9)(time - 1.3);
    };
    return throughLoudhailer(pulse(2.8, sweep, 0.42));
}

Wave yelp() {
    // Swings between 650 and 1500 Hz 3.6 times a second; the root makes it linger high and dip
    // sharply.
    const auto sweep = [](double time) { return 650 + 850 * std::sqrt(std::abs(std::sin(M_PI * 3.6 * time))); };
    return throughLoudhailer(pulse(2.2, sweep, 0.42));
}

Wave twoTone() {
    // Each pitch lasts 0.4 s, and 2.4 s hold three full rounds.
    return throughLoudhailer(pulse(
        2.4, [](double time) { return std::fmod(time, 0.8) < 0.4 ? 880.0 : 660.0; }, 0.35));
}

}  // namespace

Recipes signalSounds() {
    return {
        {"Start_Race", startRace},    {"RaceStartMix", countdown, 1},  {"Police_Siren_1", wail, -2},
        {"Police_Siren_2", yelp, -2}, {"Police_Siren_3", twoTone, -2},
    };
}

}  // namespace qv::synth
