// The look of the tag over an opponent's car.
#pragma once

#include "engine/core/node.h"

namespace qv {

/// To put under the car. Its top node has a PlayerName_InputUi.
Template nameTag();

}  // namespace qv
