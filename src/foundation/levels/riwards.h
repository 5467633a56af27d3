// What a won race or a completed stretch of the ladder gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/levels/progress.h"

namespace qv {

/// As much of a shop box as a reward shows.
struct BoxRiward_Info {
    std::string BoxID;
    std::string BoxName;  ///< Persian, in logical order, without the word for box.
    Sprite BoxIcon;       ///< The closed box.
};

/// The boxes of data/shop/boxes.toml, read once. Throws FatalError.
const std::vector<BoxRiward_Info>& riwardBoxes();
/// Null when the shop has no such box.
const BoxRiward_Info* findRiwardBox(std::string_view id);

}  // namespace qv
