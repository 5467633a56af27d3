// The last step for every sound: it is brought to its loudness, kept from clipping, and turned into 16-bit samples.
#pragma once

#include "art/sound/wave.h"
#include "engine/audio/pcm.h"

namespace qv::synth {

enum class Playing { Once, Looped };

/// A sound as its recipe leaves it, at any level.
struct Take {
    Take(Wave mono) : channels{std::move(mono)} {}
    Take(Stereo stereo) : channels{std::move(stereo.left), std::move(stereo.right)} {}

    std::vector<Wave> channels;
};

double fromDecibels(double decibels);
/// How loud the loudest `window` seconds are, in decibels below full scale. Deep bass counts for less, as it does to
/// the ear.
double loudnessOf(const Wave& wave, double window);

/// A loop is judged as a whole, and any other sound by its loudest tenth of a second.
Pcm master(Take take, double loudness, Playing playing);

}  // namespace qv::synth
