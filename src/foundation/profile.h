// What the garages and the drive read of the player's profile.
#pragma once

#include "foundation/keys.h"

namespace qv {

/// The stored avatar's index, or the first where the save holds none or one outside the list of `count` avatars.
inline int savedAvatar(int count) {
    const int index = prefs().get(keys::avatar);
    return index >= 0 && index < count ? index : 0;
}

}  // namespace qv
