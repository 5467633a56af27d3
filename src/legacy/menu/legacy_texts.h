// The older garage's built-in messages, stored shaped and in visual order. Copy them; never retype them. Those that
// both garages share are in foundation/texts.h.
#pragma once

#include "foundation/texts.h"

namespace qv::texts::legacy {

inline const Shaped slotOpened{"!ﺪﺷ ﺯﺎﺑ ﺪﯾﺪﺟ ﻩﺎﮕﯾﺎﺟ"};
inline const Shaped tiresUnlimited{"(: !ﺪﺷ ﺩﻭﺪﺤﻣﺎﻧ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ"};
inline const Shaped chooseACarFirst{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺍﺪﺘﺑﺍ ﺎﻔﻄﻟ"};

// Profile and car upgrades

inline const Shaped pleaseChooseACar{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺎﻔﻄﻟ"};
inline const Shaped upgradeNotEnoughCoins{" !ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ"};
/// Level {0} of 10, drawn with the number between the two words.
inline const Shaped upgradeStage{"10 ﺯﺍ {0} ﺢﻄﺳ"};

}  // namespace qv::texts::legacy
