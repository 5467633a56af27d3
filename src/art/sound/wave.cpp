/*
 * Shapes waves in place. Loudness changes go through `gain`, and the colour filters through
 * `filter`; both read their curves only once per `curveStep` samples. Reverberation is a new wave
 * made by parallel feedback delays and then a chain of diffusers, which `room` and Stereo mix back
 * in. The loop methods fold whatever lies past the loop's end into its start.
 */
#include "art/sound/wave.h"

#include <algorithm>
#include <cmath>

namespace qv::synth {
namespace {

/// Curves are read once in this many samples, which is a third of a millisecond.
constexpr std::size_t curveStep = 16;
/// Keeps feedback out of the range of denormal numbers, where arithmetic is very slow.
constexpr float whisper = 1e-15f;

/// Adds to `out` the echoes between two walls, each duller than the one before.
void addFlutter(const Wave& in, Wave& out, double delay, double time) {
    const std::size_t gap = samplesIn(delay);
    // Chosen so that the echoes are 60 dB down after `time`, whatever the delay: 0.0233 s in a
    // room of 0.5 s gives 0.72 per pass.
    const auto feedback = static_cast<float>(std::pow(0.001, delay / time));
    std::vector<float> line = in.samples;
    line.resize(out.samples.size());
    float dulled = 0;
    // Runs forwards because `line[i - gap]` must already hold its own echoes. `out` gets only the
    // delayed signal, never the direct sound.
    for (std::size_t i = gap; i < line.size(); ++i) {
        dulled += 0.55f * (line[i - gap] - dulled) + whisper;
        line[i] += feedback * dulled;
        out.samples[i] += 0.2f * dulled;
    }
}

/// Smears each echo into many without colouring the sound.
void diffuse(Wave& wave, double delay) {
    // A ring buffer that must hold at least one sample, so `delay` cannot round to nothing.
    std::vector<float> line(samplesIn(delay));
    std::size_t place = 0;
    for (float& sample : wave.samples) {
        const float delayed = line[place], fed = sample + 0.6f * delayed;
        line[place] = fed;
        // With the feedback above, this makes an all-pass filter: a click of 1 comes out as -0.6,
        // 0.64, 0.384 and so on, with its total energy unchanged.
        sample = delayed - 0.6f * fed;
        if (++place == line.size()) place = 0;
    }
}

}  // namespace

double Wave::peak() const {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

Wave& Wave::add(const Wave& other, double gain, double at) {
    const std::size_t start = samplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    // Taken after the resize, which may move the samples.
    float* out = samples.data() + start;
    for (float sample : other.samples) *out++ += static_cast<float>(gain) * sample;
    return *this;
}

Wave& Wave::gain(const Curve& factor) {
    double now = factor(0), slope = 0;
    for (std::size_t i = 0; i < samples.size(); ++i, now += slope) {
        // Gain moves in a straight line to the curve's value 16 samples ahead, which avoids
        // audible steps. Aiming from `now` keeps rounding errors from piling up.
        if (i % curveStep == 0) slope = (factor(static_cast<double>(i + curveStep) / sampleRate) - now) / curveStep;
        samples[i] *= now;
    }
    return *this;
}

Wave& Wave::decay(double time) {
    // An exponential never reaches zero by itself, so the last quarter is faded out.
    return gain(settle(1, 0, time)).fade(0.0007, length() / 4);
}

Wave& Wave::fade(double in, double out) {
    return gain(swell(in, out, length()));
}

Wave& Wave::normalise() {
    // The floor keeps silence from dividing by zero.
    return gain(1 / std::max(peak(), 1e-9));
}

// A state-variable filter, which stays stable however fast its frequency moves.
Wave& Wave::filter(Band band, const Curve& hertz, double sharpness) {
    const double damping = 1 / sharpness;
    double tuning = 0, scale = 0, middleState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % curveStep == 0) {
            // The upper limit stays below half the sample rate, where the tangent would run off to
            // infinity.
            tuning = std::tan(M_PI * std::clamp(hertz(static_cast<double>(i) / sampleRate), 5.0, 20000.0) / sampleRate);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        const double high = (samples[i] + whisper - (damping + tuning) * middleState - lowState) * scale;
        const double middle = middleState + tuning * high, low = lowState + tuning * middle;
        middleState = middle + tuning * high;
        lowState = low + tuning * middle;
        // Scaling the middle band by `damping` keeps its gain at 1 at the centre frequency,
        // however sharp the filter is.
        samples[i] = band == Band::Low ? low : band == Band::High ? high : damping * middle;
    }
    return *this;
}

Wave& Wave::resonate(double hertz, double sharpness, double amount) {
    // Filters a copy, since the unfiltered wave is still needed for the sum.
    return add(Wave(*this).bandPass(hertz, sharpness), amount);
}

Wave& Wave::drive(double amount) {
    // Normalising first makes `amount` act alike on quiet and loud waves.
    for (float& sample : normalise().samples) sample = std::tanh(static_cast<float>(amount) * sample);
    return *this;
}

Wave& Wave::echo(double delay, double feedback) {
    const std::size_t gap = samplesIn(delay);
    // Room for the repeats until they are 60 dB down: a feedback of 0.5 needs 10 delays. A
    // feedback of exactly 1 or -1 would never get there.
    samples.resize(samples.size() + samplesIn(delay * std::ceil(std::log(0.001) / std::log(std::abs(feedback)))));
    for (std::size_t i = gap; i < samples.size(); ++i) samples[i] += feedback * samples[i - gap];
    return *this;
}

Wave& Wave::room(double time, double amount) {
    return add(reverberation(time), amount);
}

Wave Wave::reverberation(double time, double size) const {
    Wave wet(length() + time);
    // The feedback is worked out from the scaled delay, so `size` shifts the echoes but not the
    // time they take to die.
    for (double delay : {0.0233, 0.0279, 0.0317, 0.0371, 0.0419, 0.0473}) addFlutter(*this, wet, delay * size, time);
    for (double delay : {0.0113, 0.0059, 0.0019}) diffuse(wet, delay * size);
    return wet.highPass(180);
}

Wave& Wave::blendIntoLoop(double length) {
    // The wave must be at least `length` long, or the unsigned subtraction wraps round.
    const std::size_t end = samplesIn(length), overlap = std::min(samples.size() - end, end);
    // Two stretches that are alike add up louder than two that are not; the blend allows for it, to keep level.
    double together = 0, energy = 1e-12;
    for (std::size_t i = 0; i < overlap; ++i) {
        together += 2 * samples[i] * samples[end + i];
        energy += samples[i] * samples[i] + samples[end + i] * samples[end + i];
    }
    const double likeness = std::max(together / energy, 0.0);
    for (std::size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / overlap, out = 1 - in;
        // The first sample becomes the one that followed the cut, so the loop's seam is
        // continuous. Halfway, unlike stretches are divided by 0.71 and identical ones by 1.
        samples[i] = (in * samples[i] + out * samples[end + i]) / std::sqrt(1 - 2 * in * out * (1 - likeness));
    }
    samples.resize(end);
    return *this;
}

Wave& Wave::wrapIntoLoop(double length) {
    const std::size_t end = samplesIn(length);
    // The remainder lets a tail run round more than once: in a loop of 100 samples, sample 250
    // lands on 50.
    for (std::size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
    samples.resize(end);
    return *this;
}

void Stereo::add(const Wave& wave, double pan, double gain, double at) {
    // The squares of the two gains add up to 2 at every `pan`, so a sound keeps its power as it
    // moves; in the centre both are 1.
    left.add(wave, gain * std::sqrt(1 - pan), at);
    right.add(wave, gain * std::sqrt(1 + pan), at);
}

void Stereo::addReverberation(const Wave& of, double time) {
    left.add(of.reverberation(time, 0.96));
    right.add(of.reverberation(time, 1.07));
}

Stereo& Stereo::wrapIntoLoop(double length) {
    left.wrapIntoLoop(length);
    right.wrapIntoLoop(length);
    return *this;
}

}  // namespace qv::synth
