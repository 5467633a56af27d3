// The older garage's built-in messages, stored shaped and in visual order. Copy them; never retype them. Those that
// both garages share are in foundation/texts.h.
#pragma once

#include "foundation/texts.h"

namespace qv::texts::legacy {

inline const Shaped slotOpened{"!ﺪﺷ ﺯﺎﺑ ﺪﯾﺪﺟ ﻩﺎﮕﯾﺎﺟ"};
inline const Shaped tiresUnlimited{"(: !ﺪﺷ ﺩﻭﺪﺤﻣﺎﻧ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ"};
inline const Shaped chooseACarFirst{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺍﺪﺘﺑﺍ ﺎﻔﻄﻟ"};

// The shop

inline const Shaped itemMissing{"!ﺩﺭﺍﺪﻧ ﺩﻮﺟﻭ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ"};
inline const Shaped fuelUnlimited{"!ﺪﺷ ﻝﺎﻌﻓ ﺩﻭﺪﺤﻣﺎﻧ ﺖﺧﻮﺳ"};
inline const Shaped damageProof{"!ﺪﺷ ﻝﺎﻌﻓ ﻪﺑﺮﺿﺪﺿ ﻢﺘﯾﺁ"};
inline const Shaped freeCoinsTaken{"!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﻥﺎﮕﯾﺍﺭ ﻪﮑﺳ"};
inline const Shaped freeCoinsAgainIn{"!ﺪﯿﻨﮐ ﺖﻓﺎﯾﺭﺩ ﻥﺎﮕﯾﺍﺭ ﻪﮑﺳ ﺪﯿﻧﺍﻮﺗ ﯽﻣ ﺮﮕﯾﺩ "};
inline const Shaped seconds{"ﻪﯿﻧﺎﺛ "};
inline const Shaped minutes{" ﻪﻘﯿﻗﺩ "};
inline const Shaped pleaseWait{" ، ﺪﯿﻧﺎﻤﺑ ﺮﻈﺘﻨﻣ ﺎﻔﻄﻟ"};
inline const Shaped waitUntilTimeIsOver{"!ﺪﯿﻧﺎﻤﺑ ﺮﻈﺘﻨﻣ ﻥﺎﻣﺯ ﻥﺪﺷ ﻡﺎﻤﺗ ﺎﺗ ﺎﻔﻄﻟ"};
inline const Shaped cardAlreadyTaken{"!ﺖﺳﺍ ﻩﺪﺷ ﺖﻓﺎﯾﺭﺩ ﻼﺒﻗ ﺮﻈﻧ ﺩﺭﻮﻣ ﺕﺭﺎﮐ"};
inline const Shaped cardTaken{"!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﺖﯿﻘﻓﻮﻣ ﻪﺑ ﺕﺭﺎﮐ"};
inline const Shaped cardsWord{" ترﺎﮐ  "};
inline const Shaped countWord{"  داﺪﻌﺗ"};
inline const Shaped newItemsAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﺎﻫ ﺕﺭﺎﮐ ﺖﺴﯿﻟ ﻪﺑ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﺪﯾﺪﺟ ﯼﺎﻫ ﻢﺘﯾﺁ"};

}  // namespace qv::texts::legacy
