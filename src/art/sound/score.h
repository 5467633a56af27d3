// Plays a score of data/music/ into a loop. data/music/README.md explains the notation.
#pragma once

#include "art/sound/wave.h"
#include "engine/core/data.h"

namespace qv::synth {

/// Throws FatalError for a fault in the score.
Stereo perform(const Data& score);

}  // namespace qv::synth
