// The pictures from which a player chooses a face.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace qv {

/// Round pictures. Saves and other players' games hold an index into this list, so add new ones at its end.
std::vector<Sprite> profileAvatars();

}  // namespace qv
