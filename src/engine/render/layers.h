// Layers decide which cameras see what: a thing is seen when it shares a bit with the camera.
#pragma once

#include <cstdint>

namespace qv {

using Layers = std::uint32_t;

/// What everything is on, and every camera sees, unless told otherwise. The other bits are the game's to name.
constexpr Layers mainLayer = 1;

}  // namespace qv
