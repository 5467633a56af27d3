// The pictures on the walls and floors of the garage sets. All but the signs are painted once, when first asked for.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace qv::sets {

// These repeat.
const TexturePtr& brickwork();
const TexturePtr& starTiles();
const TexturePtr& floorSlabs();

const TexturePtr& rug();
/// A sash window of coloured glass.
const TexturePtr& stainedGlass();

/// Four times as wide as it is high, with a border in the colour of its letters.
TexturePtr signboard(std::string_view words, Color letters, Color ground);

}  // namespace qv::sets
