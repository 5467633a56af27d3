// A horn, for the cars and for the traffic in the city's ambience.
#pragma once

#include "art/sound/wave.h"

namespace qv::synth {

/// Diaphragms at these pitches, sounding together through a flare that rings at `flare` hertz. Peaks at 1.
Wave honk(double length, std::initializer_list<double> pitches, double flare);

}  // namespace qv::synth
