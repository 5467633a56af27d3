// An engine, modelled as its cylinders firing in turn into an exhaust pipe.
#pragma once

#include "art/sound/sound_bank.h"
#include "art/sound/wave.h"

namespace qv::synth {

enum class EngineKind { SmallFour, GruffFour, StraightSix, V8, V12 };

/// Peaks at 1.
Wave runEngine(EngineKind kind, double length, const Curve& rpm, EngineLoad load);

}  // namespace qv::synth
