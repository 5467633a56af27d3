// Plays at random, to find what nobody thought of trying.
#pragma once

#include "play/playtest.h"

namespace qv::play {

/// One tap, drag, key, piece of typing or wait.
void monkeyStep(Playtest& game, Random& random);

}  // namespace qv::play
