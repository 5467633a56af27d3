// The saved keys that only the older garage and drive use, or that they store as another type than the newer
// generation. Every key is declared once; the keys that both generations share are in foundation/keys.h.
#pragma once

#include "foundation/keys.h"

namespace qv::keys::legacy {

using keys::joined;

/// A special of the legacy shop that the player owns.
inline auto specialOwned(const std::string& packSaveName) {
    return joined<Flag>("Special", packSaveName);
}

}  // namespace qv::keys::legacy
