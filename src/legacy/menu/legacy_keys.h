// The saved keys that only the older garage and drive use, or that they store as another type than the newer
// generation. Every key is declared once; the keys that both generations share are in foundation/keys.h.
#pragma once

#include "foundation/keys.h"

namespace qv::keys::legacy {

using keys::joined;

}  // namespace qv::keys::legacy
