// Listens to the loopback mix in tests.
#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "support/frames.h"

namespace qv::test {

inline Pcm sineWave(double hertz, Seconds length) {
    Pcm sound;
    for (int i = 0; i < std::lround(length.count() * sound.rate); ++i)
        sound.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hertz * i / sound.rate)));
    return sound;
}

inline AudioClipPtr sineClip(double hertz, Seconds length = 1s) {
    return AudioClip::fromSamples(sineWave(hertz, length));
}

/// A stretch of the mix.
struct Heard {
    enum Ear { Left, Right };
    std::vector<float> stereo;

    /// The root mean square.
    double level(Ear ear) const {
        double sum = 0;
        for (std::size_t i = ear; i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
        return std::sqrt(2 * sum / stereo.size());
    }
    double level() const { return (level(Left) + level(Right)) / 2; }
    bool isSilent() const { return level() < 1e-4; }
    /// Whether a tone of that pitch is in it.
    bool has(double hertz) const {
        double inPhase = 0, across = 0;
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
            const double angle = 2 * M_PI * hertz * i / Audio::loopbackRate, sample = stereo[2 * i] + stereo[2 * i + 1];
            inPhase += sample * std::cos(angle);
            across += sample * std::sin(angle);
        }
        return std::hypot(inPhase, across) / stereo.size() > 0.01;
    }
};

/// Runs two frames, in which changes fade in, and then listens for `duration`.
inline Heard listen(Seconds duration = 0.2s) {
    runFrames(2);
    audio().takeMix();
    runFor(duration);
    return {audio().takeMix()};
}

}  // namespace qv::test
