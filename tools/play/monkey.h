// Plays at random, to find what nobody thought of trying; and finds the way back to a garage afterwards.
#pragma once

#include "play/playtest.h"

namespace qv::play {

/// One tap, drag, key, piece of typing or wait.
void monkeyStep(Playtest& game, Random& random);

/// Brings the player back to a garage by what a player could do: tapping the garage, leave, back and close buttons on
/// the screen, or pressing Escape. A Failure, naming what was tried and what the screen shows, when `moves` of them do
/// not reach it.
void goHome(Playtest& game, int moves);

}  // namespace qv::play
