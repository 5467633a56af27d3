// One channel of sound while it is being made. Each step changes the wave in place and returns it, so that a recipe
// reads as a chain: `noise(0.3, seed).bandPass(2000).decay(0.05)`.
#pragma once

#include <vector>

#include "art/sound/curve.h"

namespace qv::synth {

constexpr int sampleRate = 44100;

constexpr std::size_t samplesIn(double seconds) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): no length is negative, and std::lround is not constexpr.
    return static_cast<std::size_t>(seconds * sampleRate + 0.5);
}

class Wave {
public:
    /// Silence.
    explicit Wave(double length = 0) : samples(samplesIn(length)) {}

    double length() const { return static_cast<double>(samples.size()) / sampleRate; }
    double peak() const;

    /// Mixes another wave in from the time `at`, growing to hold it.
    Wave& add(const Wave& other, double gain = 1, double at = 0);

    // Loudness

    Wave& gain(const Curve& factor);
    /// A struck sound: it starts sharply, falls to about a third in each `time`, and ends at zero.
    Wave& decay(double time);
    /// Eases in from zero and out to zero.
    Wave& fade(double in, double out);
    /// Scales the peak to 1.
    Wave& normalise();

    // Colour. A `sharpness` of 0.7 is a plain filter; more makes it ring at its frequency.

    Wave& lowPass(const Curve& hertz, double sharpness = 0.7) { return filter(Band::Low, hertz, sharpness); }
    Wave& highPass(const Curve& hertz, double sharpness = 0.7) { return filter(Band::High, hertz, sharpness); }
    Wave& bandPass(const Curve& hertz, double sharpness = 1) { return filter(Band::Middle, hertz, sharpness); }
    /// Adds `amount` times the band round a frequency, as a hollow body does.
    Wave& resonate(double hertz, double sharpness, double amount);
    /// Overdrives: 1 warms, 10 rasps. The peak becomes about 1.
    Wave& drive(double amount);

    // Space. Both grow the wave by their tails.

    /// Repeats after each `delay`, times `feedback` (-1..1). A few milliseconds make the sound of a pipe.
    Wave& echo(double delay, double feedback);
    /// Adds reverberation that dies away in `time`.
    Wave& room(double time, double amount);
    /// The reverberation alone. Rooms of slightly different `size`, round 1, make a left and a right side.
    Wave reverberation(double time, double size = 1) const;

    // Loops

    /// For a steady sound: cuts it to `length`, and blends what was cut off into its start.
    Wave& blendIntoLoop(double length);
    /// For notes and events: cuts it to `length`, and lets what was cut off ring on over its start.
    Wave& wrapIntoLoop(double length);

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };
    Wave& filter(Band band, const Curve& hertz, double sharpness);
};

struct Stereo {
    Wave left, right;

    /// `pan` runs from -1, left, to 1, right.
    void add(const Wave& wave, double pan, double gain = 1, double at = 0);
    void addReverberation(const Wave& of, double time);
    Stereo& wrapIntoLoop(double length);
};

}  // namespace qv::synth
