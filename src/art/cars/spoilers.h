// The spoilers, each made to sit on one car's boot or roof.
#pragma once

#include "art/cars/car_shape.h"
#include "art/cars/skin.h"

namespace qv {

/// Either may be null.
struct SpoilerMeshes {
    MeshPtr paint;
    MeshPtr dark;  ///< White; its material makes it dark.
};

/// `top` is the body and the cabin together.
std::vector<SpoilerMeshes> makeSpoilers(const CarShape& shape, const Skin& top);

}  // namespace qv
