/*
 * Synthesises raw waves sample by sample. Tones run a phase through a shape function, struck
 * things are sums of decaying resonances, and the rest is seeded noise that Wave's filters and
 * envelopes carve. The richer sounds are built from the simpler ones, and equal seeds and
 * arguments give equal waves.
 */
#include "art/sound/sources.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace qv::synth {
namespace {

constexpr double decaysHeard = 6;  ///< After this many, a sound is 52 dB down.

/// `shape` gets the place in the cycle, 0..1, and the share of a cycle that one sample takes.
Wave oscillate(double length, const Curve& hertz, auto shape) {
    Wave wave(length);
    double phase = 0, step = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The curve is read once in 8 samples to save calls. Since the phase accumulates, a change
        // of pitch bends the wave without a jump. The single subtraction below is enough only
        // while `hertz` stays under the sample rate.
        if (i % 8 == 0) step = hertz(static_cast<double>(i) / sampleRate) / sampleRate;
        wave.samples[i] = shape(phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return wave;
}

/// A ramp whose jump is rounded over two samples, since a bare jump aliases into tones that are out of tune.
double ramp(double phase, double step) {
    // Only the samples next to the jump change. With a step of 0.1, phase 0.95 gives 0.9 - 0.25 =
    // 0.65 and phase 0.05 gives -0.9 + 0.25 = -0.65. The step must be above zero.
    const double after = std::max(1 - phase / step, 0.0), before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

Wave sine(double length, const Curve& hertz) {
    return oscillate(length, hertz, [](double phase, double) { return std::sin(2 * M_PI * phase); });
}

Wave saw(double length, const Curve& hertz) {
    return oscillate(length, hertz, ramp);
}

Wave pulse(double length, const Curve& hertz, double width) {
    return oscillate(length, hertz, [width](double phase, double step) {
        // Two ramps `width` apart differ by a constant until one of them wraps: a width of 0.2
        // gives -0.4 for 80% of the cycle and 1.6 for the rest, which averages to zero.
        return ramp(phase, step) - ramp(phase + width - (phase + width >= 1), step);
    });
}

Wave noise(double length, std::uint64_t seed) {
    Wave wave(length);
    Random random(seed);
    for (float& sample : wave.samples) sample = random.between(-1, 1);
    return wave;
}

Wave ring(const std::vector<Mode>& modes) {
    // The slowest mode sets the length, so `modes` must not be empty.
    Wave wave(decaysHeard * std::ranges::max(modes, {}, &Mode::decay).decay);
    for (const Mode& mode : modes) {
        if (mode.hertz > 16000) continue;
        const double turn = 2 * M_PI * mode.hertz / sampleRate, kept = std::exp(-1 / (mode.decay * sampleRate));
        const double pull = 2 * kept * std::cos(turn);
        const std::size_t count = std::min(wave.samples.size(), samplesIn(1.3 * decaysHeard * mode.decay));
        // Each sample follows from the two before it, which draws a decaying sine without calling
        // std::sin per sample.
        double now = 0, next = mode.strength * kept * std::sin(turn);
        for (float *sample = wave.samples.data(), *end = sample + count; sample != end; ++sample) {
            *sample += now;
            now = std::exchange(next, pull * next - kept * kept * now);
        }
    }
    return wave.fade(0.0005, wave.length() / 4).normalise();
}

Wave burst(double hertz, double decay, std::uint64_t seed) {
    return noise(decaysHeard * decay, seed).bandPass(hertz).decay(decay).normalise();
}

Wave thump(double hertz, double decay) {
    return sine(decaysHeard * decay, settle(2.2 * hertz, hertz, decay / 4)).decay(decay);
}

Wave clang(double hertz, double decay, std::uint64_t seed) {
    Random random(seed);
    std::vector<Mode> modes;
    for (int i = 0; i < 9; ++i, hertz *= random.between(1.15f, 1.55f))
        modes.push_back({hertz, random.between(0.4f, 1) / (1 + 0.2 * i), decay / (1 + 0.3 * i)});
    return ring(modes).add(burst(3500, 0.003, seed), 0.5).normalise();
}

Wave chime(double hertz, double decay) {
    return ring({{hertz, 1, decay},
                 {2 * hertz, 0.3, decay / 2},
                 {3.01 * hertz, 0.12, decay / 3},
                 {5.4 * hertz, 0.08, decay / 8}});
}

Wave whoosh(double length, const Curve& hertz, std::uint64_t seed) {
    return noise(length, seed).bandPass(hertz, 1.8).fade(0.6 * length, 0.4 * length).normalise();
}

Wave scatter(double length, int count, double lowest, double highest, std::uint64_t seed) {
    Random random(seed);
    Wave wave;
    for (int i = 0; i < count; ++i) {
        const double share = (i + random.unit()) / count, hertz = random.between(lowest, highest);
        const Wave ping = ring({{hertz, 1, 0.035}, {1.47 * hertz, 0.6, 0.025}, {2.09 * hertz, 0.3, 0.015}});
        // The power crowds the pings towards the start: half of them fall in the first third, as
        // 0.5 to the power 1.6 is 0.33.
        wave.add(ping, (1 - 0.8 * share) * random.between(0.5f, 1), length * std::pow(share, 1.6));
    }
    return wave.normalise();
}

}  // namespace qv::synth
