/*
 * Turns a finished take into interleaved 16-bit samples at a wanted loudness. master tidies each
 * channel first, since an offset or a faint tail would disturb the measurement, then averages the
 * channels' loudness and applies one gain to all, which keeps the stereo balance. Peaks are bent
 * only after that gain.
 */
#include "art/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv::synth {
namespace {

constexpr float knee = 0.6f, ceiling = 0.89f;  ///< Shares of full scale. Peaks above the one bend toward the other.

float softenPeak(float sample) {
    const float over = std::abs(sample) - knee, room = ceiling - knee;
    return over <= 0 ? sample : std::copysign(knee + room * std::tanh(over / room), sample);
}

/// Takes out any steady offset, and the tail that is too faint to hear.
void tidy(Wave& wave, Playing playing) {
    auto& samples = wave.samples;
    if (playing == Playing::Looped) {
        // A filter would start cold and leave a step at the loop point.
        const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
        for (float& sample : samples) sample -= offset;
        // A loop keeps its exact length, so it is neither trimmed nor faded.
        return;
    }
    const double faint = wave.highPass(25).peak() * fromDecibels(-50);
    while (!samples.empty() && std::abs(samples.back()) < faint) samples.pop_back();
    wave.fade(0.0005, 0.01);
}

}  // namespace

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double loudnessOf(const Wave& wave, double window) {
    const std::vector<float> heard = std::move(Wave(wave).highPass(70, 0.5).samples);
    const std::size_t width = samplesIn(window);
    // The tiny floor keeps the logarithm finite for silence.
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum over the window: the newest square enters and the one `width` samples back
        // leaves.
        energy += heard[i] * heard[i] - (i >= width ? heard[i - width] * heard[i - width] : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / width);
}

Pcm master(Take take, double loudness, Playing playing) {
    double now = 0;
    std::size_t frames = 0;
    const int channels = std::ssize(take.channels);
    for (Wave& wave : take.channels) {
        tidy(wave, playing);
        now += loudnessOf(wave, playing == Playing::Looped ? wave.length() : 0.1) / channels;
        frames = std::max(frames, wave.samples.size());
    }
    const auto gain = static_cast<float>(fromDecibels(loudness - now));

    Pcm sound{std::vector<std::int16_t>(frames * channels), channels, sampleRate};
    for (int channel = 0; channel < channels; ++channel) {
        // Stereo puts the left in places 0, 2, 4 and the right in 1, 3, 5; a shorter channel ends
        // in zeros.
        std::size_t place = channel;
        for (float sample : take.channels[channel].samples) {
            sound.samples[place] = static_cast<std::int16_t>(std::lround(32767 * softenPeak(gain * sample)));
            place += channels;
        }
    }
    return sound;
}

}  // namespace qv::synth
