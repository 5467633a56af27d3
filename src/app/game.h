// Starts Quvaro 3 on a running engine.
#pragma once

#include "app/command_line.h"

namespace qv {

inline constexpr auto gameTitle = "Quvaro 3";

/// Defines the scenes and enters the first. Throws FatalError.
void bootGame(const GameOptions& options);

/// Whether the boot screen or the loading screen is still up.
bool isBetweenScenes();

}  // namespace qv
