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

// Settings that only the older garage and drive have, and the chase camera's distance, which they keep as a float.
// Read them through legacy/menu/legacy_settings.h.

inline const PrefKey<int> speedUnit{"SpeedUnit_Type"};
inline const PrefKey<int> particles{"CurrentParticle_Type"};
inline const PrefKey<int> skidMarks{"CurrentSkidmark_Type"};
inline const PrefKey<float> cameraDistance{"CameraDistanceValue", 6.8f};

}  // namespace qv::keys::legacy
