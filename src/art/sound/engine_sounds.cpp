#include "art/sound/engine_sounds.h"

#include <algorithm>

#include "art/sound/recipe.h"
#include "art/sound/sources.h"
#include "engine/core/random.h"

namespace qv::synth {
namespace {

struct Engine {
    /// How strongly each cylinder is heard, in firing order. The more they differ, the more the engine burbles.
    std::vector<double> cylinders;
    double pipe;        ///< Seconds for a pulse to run down the exhaust and back.
    double boom;        ///< Hertz. The silencer's resonance.
    double bark;        ///< Hertz. The intake's resonance.
    double brightness;  ///< Hertz. Under load, little is heard above it.
    double rasp;        ///< Rushing gas, as a share of the pulses.
    double overdrive;   ///< Under load; 1 is smooth.
};

const Engine& engineOf(EngineKind kind) {
    static const Engine engines[engineSoundCount] = {
        {{1, 0.75, 0.92, 0.65}, 0.0019, 240, 820, 2100, 0.3, 1.8},
        {{1, 0.45, 0.85, 0.6}, 0.0031, 130, 480, 1600, 0.45, 2.6},
        {{1, 0.65, 0.9, 0.5, 0.8, 0.7}, 0.0026, 200, 640, 2400, 0.25, 2.4},
        {{1, 0.4, 0.95, 1, 0.35, 0.9, 0.45, 0.35}, 0.0052, 105, 340, 1900, 0.3, 3},
        {{1, 0.5, 0.8, 0.65, 1, 0.4, 0.9, 0.55, 0.75, 0.45, 0.95, 0.6}, 0.0012, 190, 1000, 3200, 0.2, 2.8},
    };
    return engines[static_cast<int>(kind)];
}

/// The pressure in the exhaust: a sharp puff at each firing, none quite like the last.
Wave firings(const Engine& engine, double length, const Curve& rpm, double unevenness) {
    Wave wave;
    Random random(1);
    const std::size_t count = engine.cylinders.size();
    std::size_t fired = 0;
    for (double time = 0; time < length; ++fired) {
        // Every cylinder fires once in two turns of the crankshaft.
        const double turn = 60 / rpm(time), gap = 2 * turn / count;
        const double strength = engine.cylinders[fired % count], width = turn / 22;
        Wave puff(6 * width);
        std::ranges::fill(puff.samples, 1);
        // A cylinder is faint because its pipe is long, which also makes it late.
        wave.add(puff.decay(width), strength * (1 + unevenness * random.between(-1, 1)),
                 time + 0.4 * gap * (1 - strength));
        time += gap;
    }
    wave.samples.resize(samplesIn(length));
    return wave;
}

Wave engineLoop(EngineKind kind, EngineLoad load) {
    // Both lengths hold a whole number of engine cycles.
    return runEngine(kind, 2.4, engineSoundRpm, load).blendIntoLoop(2);
}

/// The starter turns the engine over; it catches, flares and sinks to idle, where the loops take over.
Wave engineStart() {
    const Curve labouring = wobble(8.5, 0.16) * settle(0.6, 1, 0.08);
    Wave start = saw(0.72, labouring * 190).bandPass(1100, 1.2).add(noise(0.72, 2).bandPass(2200), 0.25);
    start.gain(wobble(8.5, -0.55)).fade(0.02, 0.1).gain(0.5).add(clang(600, 0.012, 3), 0.4);
    start.add(runEngine(EngineKind::GruffFour, 0.7, 255, EngineLoad::Off).fade(0.05, 0.1), 0.45);
    const Curve flare{{0, 500}, {0.28, 2700}, {0.5, 2100}, {0.9, 1100}, {1.3, 900}};
    return start.add(runEngine(EngineKind::StraightSix, 1.3, flare, EngineLoad::On).fade(0.05, 0.9), 1, 0.58);
}

}  // namespace

Wave runEngine(EngineKind kind, double length, const Curve& rpm, EngineLoad load) {
    const Engine& engine = engineOf(kind);
    const bool pulling = load == EngineLoad::On;
    Wave exhaust = firings(engine, length, rpm, pulling ? 0.12 : 0.3);
    Wave gas = noise(length, 4).bandPass(1400, 0.5);
    for (std::size_t i = 0; i < gas.samples.size(); ++i) gas.samples[i] *= exhaust.samples[i];

    exhaust.add(gas, 2 * engine.rasp).highPass(35).echo(engine.pipe, -0.4);
    exhaust.samples.resize(samplesIn(length));
    exhaust.resonate(engine.boom, 2, 1).resonate(engine.bark, 2.5, pulling ? 2.2 : 0.5);
    exhaust.drive(pulling ? engine.overdrive : 1).lowPass(engine.brightness * (pulling ? 1 : 0.45));
    return exhaust.add(gas.highPass(2000), 0.06).highPass(30).normalise();
}

Recipes engineSounds() {
    Recipes recipes = {{"Engine_Start", engineStart}};
    for (int engine = 0; engine < engineSoundCount; ++engine)
        for (EngineLoad load : {EngineLoad::On, EngineLoad::Off})
            recipes.push_back({engineSoundName(engine, load), [=] { return engineLoop(EngineKind{engine}, load); },
                               load == EngineLoad::On ? 0.0 : -4.0, Playing::Looped});
    return recipes;
}

}  // namespace qv::synth
