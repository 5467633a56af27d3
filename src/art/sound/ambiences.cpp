// The backgrounds: a steady bed of noise, and things that happen over it now and then.
#include "art/sound/engine_sounds.h"
#include "art/sound/horn_sounds.h"
#include "art/sound/recipe.h"
#include "art/sound/sources.h"
#include "art/sound/workshop_sounds.h"
#include "engine/core/random.h"

namespace qv::synth {
namespace {

constexpr double loopLength = 20;

/// A different noise in each ear, so that it surrounds the listener.
void addBed(Stereo& scene, double rumble, double hiss) {
    // The second noise takes its seed 10 higher, so hiss and rumble are unrelated, and the two
    // ears use 1 and 2. The 2 seconds beyond the loop give the blend something to overlap at the
    // seam.
    const auto side = [&](std::uint64_t seed) {
        Wave bed = noise(loopLength + 2, seed).lowPass(rumble).highPass(45).gain(wander(0.4, 0.25, seed));
        return bed.add(noise(loopLength + 2, seed + 10).bandPass(1100, 0.5), hiss).blendIntoLoop(loopLength);
    };
    scene.left.add(side(1), 0.55);
    scene.right.add(side(2), 0.55);
}

/// Drives by from one side to the other, and drops in pitch as it passes. `from` is -1 for the left, 1 for the right.
void addPassingCar(Stereo& scene, EngineKind engine, double from, double gain, double at) {
    constexpr double length = 6;
    // Runs from about -1 through 0 at 3 seconds to about 1. `nearness` peaks at 1 at that same
    // moment and is about 0.08 at both ends, so loudness, brightness and pitch all turn on the
    // moment of passing.
    const Curve place = [](double time) { return std::tanh(1.3 * (time - length / 2)); };
    const Curve nearness = [](double time) { return 1 / (1 + 1.2 * (time - length / 2) * (time - length / 2)); };
    // The falling pitch is made with engine speed, which sinks from about 2430 to 2170 as the car
    // goes by.
    Wave car = runEngine(
        engine, length, [&](double time) { return 2300 - 130 * place(time); }, EngineLoad::Off);
    car.gain(0.5).add(noise(length, 3).bandPass(900, 0.7), 1.2);
    car.lowPass([&](double time) { return 500 + 2200 * nearness(time); }).gain(nearness).fade(1, 1);
    // `gain` changes the wave itself, so the left ear works on a copy. With `from` at -1 the left
    // factor goes from about 1.7 down to 0.3, and the right one does the opposite.
    scene.left.add(Wave(car).gain([&](double time) { return 1 + 0.7 * from * place(time); }), gain, at);
    scene.right.add(car.gain([&](double time) { return 1 - 0.7 * from * place(time); }), gain, at);
}

Wave sparrow(int chirps, std::uint64_t seed) {
    Random random(seed);
    Wave song;
    for (int i = 0; i < chirps; ++i) {
        const double hertz = random.between(3300, 4200);
        // Each chirp leaps up and slides back within 0.08 seconds: at 4000 hertz it goes from 3200
        // to 4800 and down to 3400. Chirps start at least 0.14 seconds apart, so they do not
        // overlap.
        const Curve call{{0, 0.8 * hertz}, {0.02, 1.2 * hertz}, {0.08, 0.85 * hertz}};
        song.add(sine(0.08, call * wobble(110, 0.04)).fade(0.01, 0.05), random.between(0.5f, 1),
                 0.19 * i + random.between(0, 0.05f));
    }
    return song;
}

/// Something heard from a distance.
struct Event {
    double at, pan, gain;
    Wave sound;
};

void addEvents(Stereo& scene, std::vector<Event> events, double reverberation) {
    Wave together;
    for (Event& event : events) {
        // The filter works in place, so the reverberation below is fed the dulled sound too. That
        // feed is one unpanned sum, slightly louder than the direct sounds.
        scene.add(event.sound.lowPass(4000), event.pan, event.gain, event.at);
        together.add(event.sound, 1.2 * event.gain, event.at);
    }
    scene.addReverberation(together, reverberation);
}

Stereo garage() {
    Stereo scene;
    addBed(scene, 240, 0.02);
    Wave lampsAndFan = pulse(loopLength + 1, 100, 0.3).lowPass(350).gain(0.25);
    lampsAndFan.add(noise(loopLength + 1, 4).bandPass(520, 2).gain(wobble(7, 0.35)));
    scene.add(lampsAndFan.blendIntoLoop(loopLength), 0.3, 0.06);
    addPassingCar(scene, EngineKind::GruffFour, 1, 0.08, 11);

    // Both waves are built once; the event list copies `hammer` before adding further blows, since
    // `add` changes the wave it is called on.
    const Wave hammer = clang(540, 0.07, 5), spanner = clang(1250, 0.09, 6).add(clang(1250, 0.06, 7), 0.5, 0.14);
    addEvents(scene,
              {{1.5, -0.6, 0.14, ratchet(8).add(ratchet(8), 1, 0.5).add(ratchet(5), 1, 1)},
               {5.2, 0.7, 0.12, airWrench(0.4).add(airWrench(0.6), 1, 0.8)},
               {9, -0.3, 0.11, spanner},
               {11.4, 0.5, 0.06, burst(3000, 0.25, 8)},
               {16.3, -0.7, 0.1, Wave(hammer).add(hammer, 0.8, 0.45).add(hammer, 1, 0.9)}},
              1.6);
    // Comes last, because reverberation can ring on past the 20 seconds.
    return scene.wrapIntoLoop(loopLength);
}

Stereo city() {
    Stereo scene;
    addBed(scene, 330, 0.06);
    // The four cars overlap by half a second or more, so traffic never quite stops. The last one
    // starts at 16 and runs until 22, and its end has to be wrapped round to the start.
    addPassingCar(scene, EngineKind::SmallFour, -1, 0.22, 0.5);
    addPassingCar(scene, EngineKind::V8, 1, 0.14, 6);
    addPassingCar(scene, EngineKind::GruffFour, 1, 0.2, 11);
    addPassingCar(scene, EngineKind::StraightSix, -1, 0.13, 16);
    addEvents(scene,
              {{1.2, 0.7, 0.04, sparrow(4, 1)},
               {5.8, -0.6, 0.03, honk(0.15, {430, 520}, 1500).add(honk(0.3, {430, 520}, 1500), 1, 0.24)},
               {7.5, -0.8, 0.035, sparrow(6, 2)},
               {11.2, 0.5, 0.022, honk(0.7, {290, 350}, 1000)},
               {16.4, 0.4, 0.04, sparrow(3, 3)},
               {17.6, -0.5, 0.03, sparrow(2, 4)}},
              1.1);
    return scene.wrapIntoLoop(loopLength);
}

}  // namespace

Recipes ambiences() {
    // Hands over the functions without calling them, so listing the backgrounds synthesises
    // nothing.
    return {{"Garage_Bg", garage, -2, Playing::Looped}, {"City_Bg", city, 0, Playing::Looped}};
}

}  // namespace qv::synth
