// How a name that a player chose is shown: in the garage and in either drive alike.
#pragma once

#include "engine/ui/label.h"

namespace qv {

/// A name that a player chose keeps nearly its size, and one too long for its place is cut short.
Label& racerName(Label& label);

}  // namespace qv
