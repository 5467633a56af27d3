// The ears: sounds with a place are heard from this component's node, as a rule the camera.
#pragma once

#include "engine/core/component.h"

namespace qv {

/// Of several, the one that woke last listens. With none, every sound is heard flat.
class Listener : public Listed<Listener> {};

}  // namespace qv
