// The picture of a circuit's road from barrier to barrier, which repeats along the lap.
#pragma once

#include "art/circuits/circuit_plan.h"
#include "engine/render/texture.h"

namespace qv {

constexpr float roadTextureLength = 12;      ///< Metres.
constexpr float roadTextureVerge = 0.1875f;  ///< The share of its width that each verge takes.

TexturePtr roadTexture(const CircuitPlan& plan);

}  // namespace qv
