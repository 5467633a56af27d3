// The rules' built-in messages. They are stored shaped and in visual order, and are drawn as they stand: copy them,
// never retype them. Captions of the screens are ordinary logical text and live with their builders.
#pragma once

#include "engine/ui/text.h"

namespace qv::texts {

// Tyres and packs

inline const Shaped timeToNextTire{"/  یﺪﻌﺑ ﺮﯾﺎﺗ یاﺮﺑ زﺎﯿﻧ درﻮﻣ نﺎﻣز"};
inline const Shaped timeToUnlimitedTiresEnd{"/  دوﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ نﺪﺷ مﺎﻤﺗ نﺎﻣز"};
inline const Shaped dayCount{"زور {0}"};
inline const Shaped inactive{"لﺎﻌﻓ ﺮﯿﻏ"};

}  // namespace qv::texts
