// The older drive's built-in messages, stored shaped and in visual order. Copy them; never retype them. Those that it
// shares with the newer drive are in foundation/texts.h.
#pragma once

#include "foundation/texts.h"

namespace qv::texts::legacy::drive {

/// Drift mode cannot be switched on in races.
inline const Shaped noDriftInRaces{"!ﺩﺭﺍﺪﻧ ﺩﻮﺟﻭ ﺕﺎﻘﺑﺎﺴﻣ ﺭﺩ ﺖﻔﯾﺭﺩ ﺖﻟﺎﺣ ﯼﺯﺎﺳ ﻝﺎﻌﻓ ﻥﺎﮑﻣﺍ"};
/// Between the laps of a race and, to its right, the lap being driven: "3 of 1" reads from the right as lap 1 of 3.
inline const Shaped lapOf{" ﺯﺍ "};
/// Over the last checkpoint on the last lap.
inline const Shaped finishLine{"نﺎﯾﺎﭘ ﻂﺧ"};
/// A restart or the next level without a tyre to spend.
inline const Shaped notEnoughTires{"!ﺪﯾﺭﺍﺪﻧ ﺮﯾﺎﺗ ﯽﻓﺎﮐ ﻩﺯﺍﺪﻧﺍ ﻪﺑ"};
/// After the collision limit, before the first collision.
inline const Shaped noCollisionsOf{" زا 0"};
/// Between the collision limit and, to its right, the count.
inline const Shaped collisionsOf{" زا "};
/// The fuel menu opens only with the engine off.
inline const Shaped turnTheCarOff{"!ﺪﯿﻨﮐ ﺵﻮﻣﺎﺧ ﺍﺭ ﻦﯿﺷﺎﻣ ﺎﻔﻄﻟ"};
inline const Shaped tankIsFull{"!ﺖﺳﺍ ﺮﭘ ﻦﯿﺷﺎﻣ ﮎﺎﺑ"};
/// At a gas station.
inline const Shaped usingUnlimitedFuel{"!ﺪﯿﻨﮑﯿﻣ ﻩﺩﺎﻔﺘﺳﺍ ﺩﻭﺪﺤﻣﺎﻧ ﺖﺧﻮﺳ ﺯﺍ ﺎﻤﺷ"};
inline const Shaped noRepairNeeded{"!ﻩﺭﺍﺪﻧ ﺮﯿﻤﻌﺗ ﻪﺑ ﺯﺎﯿﻧ ﻦﯿﺷﺎﻣ"};
inline const Shaped resetOnlyInFreeDrive{"!ﺪﺷﺎﺑ ﯽﻣ ﻝﺎﻌﻓ ﺮﯿﻏ ﻦﺸﯾﺯﻮﭘ ﺖﺴﯾﺭ ﻪﻤﮐﺩ"};

}  // namespace qv::texts::legacy::drive
