// The tools that are also heard far off in the garage.
#pragma once

#include "art/sound/wave.h"

namespace qv::synth {

Wave airWrench(double length);
Wave ratchet(int clicks);

}  // namespace qv::synth
