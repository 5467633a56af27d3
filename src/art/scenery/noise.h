// Smooth, repeatable unevenness for hills and textures.
#pragma once

#include "engine/core/math.h"

namespace qv {

/// -1..1, and unrelated from one cell to the next.
float cellNoise(IVec2 cell, int seed = 0);
/// -1..1, with bumps about 1 apart. With a `period`, it repeats after that many along both axes.
float smoothNoise(Vec2 point, int seed = 0, int period = 0);
/// About -1..1: bumps about 1 apart, with smaller ones on them.
float layeredNoise(Vec2 point, int seed = 0, int period = 0);

}  // namespace qv
