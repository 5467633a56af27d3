// The older garage's built-in messages, stored shaped and in visual order. Copy them; never retype them. Those that
// both garages share are in foundation/texts.h.
#pragma once

#include "foundation/texts.h"

namespace qv::texts::legacy {

inline const Shaped slotOpened{"!ﺪﺷ ﺯﺎﺑ ﺪﯾﺪﺟ ﻩﺎﮕﯾﺎﺟ"};
inline const Shaped tiresUnlimited{"(: !ﺪﺷ ﺩﻭﺪﺤﻣﺎﻧ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ"};
inline const Shaped chooseACarFirst{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺍﺪﺘﺑﺍ ﺎﻔﻄﻟ"};

// Accessory cards

inline const Shaped myCardsTitle{"« ﻦﻣ یﺎﻫ ترﺎﮐ »"};
inline const Shaped installableCardsTitle{"« ﺐﺼﻧ ﻞﺑﺎﻗ ﯼﺎﻫ ﺕﺭﺎﮐ »"};
/// Goes to the right of the station's number.
inline const Shaped stationWord{" هﺎﮕﯾﺎﺟ"};
inline const Shaped noCopiesOfCard{" !ﺪﯾﺭﺍﺪﻧ ﺮﻈﻧ ﺩﺭﻮﻣ ﺕﺭﺎﮐ ﺯﺍ"};
inline constexpr auto noStationForCard = "جایگاهی برای این کارت نیست!";  ///< In logical order.

// Customising a car

inline const Shaped chooseACarToCustomise{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺎﻔﻄﻟ"};
inline const Shaped notEnoughCoinsToCustomise{" !ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ"};

}  // namespace qv::texts::legacy
