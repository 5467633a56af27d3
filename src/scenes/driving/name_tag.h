// The look of the tag over an opponent's car, and of a racer's name wherever either drive shows one.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/label.h"

namespace qv {

/// A name that a player chose keeps nearly its size, and one too long for its place is cut short.
Label& racerName(Label& label);

/// To put under the car. Its top node has a PlayerName_InputUi.
Template nameTag();

}  // namespace qv
