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
// Level selection and the tyre store

/// Please choose a car.
inline const Shaped pleaseChooseACar{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺎﻔﻄﻟ"};
inline const Shaped driftComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﺖﻔﯾﺭﺩ ﺕﺎﻘﺑﺎﺴﻣ"};
inline const Shaped offRoadComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﻦﻔﺧ ﺩﻭﺮﻓﺁ ﻞﺣﺍﺮﻣ"};
inline const Shaped missionsComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﺎﻫ ﺖﯾرﻮﻣﺎﻣ ﺶﺨﺑ"};
/// A chapter beyond the story.
inline const Shaped newStoryComingSoon{"!ﯼﺩﻭﺰﺑ ، ﺪﯾﺪﺟ ﯽﻧﺎﺘﺳﺍﺩ ﯼ ﻪﻠﺣﺮﻣ"};
/// After "( name ) N": chapter N.
inline const Shaped chapterSuffix{" ﻞﺼﻓ"};
/// After N: stage N.
inline const Shaped stageSuffix{" ﻪﻠﺣﺮﻣ"};
inline const Shaped finalStage{"ﺮﺧآ ی ﻪﻠﺣﺮﻣ"};
inline const Shaped stageCompleted{"!ﺖﺳﺍ ﻩﺪﺷ ﻞﻣﺎﮐ ﻪﻠﺣﺮﻣ"};
inline const Shaped stageLocked{"!ﺖﺳﺍ ﻞﻔﻗ ﻪﻠﺣﺮﻣ"};
/// After "« N": stage N, closing the quote.
inline const Shaped raceStageSuffix{" ی ﻪﻠﺣﺮﻣ »"};
inline const Shaped classDComingSoon{"ﯼﺩﻭﺰﺑ ، D ﺢﻄﺳ ﺕﺎﻘﺑﺎﺴﻣ"};
/// The tyre timer when the store is full.
inline const Shaped tireStoreFull{"ﺖﺳﺍ ﻞﻣﺎﮐ"};

// The tyre shop

inline const Shaped unlimitedTiresActive{"!ﺖﺳﺍ ﻝﺎﻌﻓ ﺎﻤﺷ ﯼﺍﺮﺑ ﺩﻭﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ"};
inline const Shaped freeItem{"نﺎﮕﯾار"};
inline const Shaped tiresFull{"!ﺖﺳﺍ ﻩﺪﺷ ﻞﻣﺎﮐ ﺎﻤﺷ ﺮﯾﺎﺗ"};
inline const Shaped cannotAddTwoTires{"!ﺩﺮﮐ ﻪﻓﺎﺿﺍ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ ﺖﺴﯿﻟ ﻪﺑ ﺮﯾﺎﺗ 2 ﻥﺍﻮﺘﯿﻤﻧ"};
inline const Shaped twoTiresAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ ﺖﺴﯿﻟ ﻪﺑ ﺮﯾﺎﺗ 2"};
inline const Shaped cannotAddTenTires{"!ﺩﺮﮐ ﻪﻓﺎﺿﺍ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ ﺖﺴﯿﻟ ﻪﺑ ﺮﯾﺎﺗ 10 ﻥﺍﻮﺘﯿﻤﻧ"};
inline const Shaped tenTiresAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﺎﻤﺷ ﯼﺎﻫ ﺮﯾﺎﺗ ﺖﺴﯿﻟ ﻪﺑ ﺮﯾﺎﺗ 10"};
inline const Shaped notEnoughTires{"!ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﺎﻤﺷ ﺮﯾﺎﺗ"};

// Profile and car upgrades (and `pleaseChooseACar` above)

inline const Shaped upgradeNotEnoughCoins{" !ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ"};
/// Level {0} of 10, drawn with the number between the two words.
inline const Shaped upgradeStage{"10 ﺯﺍ {0} ﺢﻄﺳ"};
// Gift codes
inline const Shaped giftReceived{"!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻪﯾﺪﻫ"};
/// Followed by a number: it then reads "N coins".
inline const Shaped coins{"ﻪﮑﺳ "};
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
/// A daily card whose draw is missing. In logical order.
inline constexpr auto dailyCardNotReady = "این کارت هنوز آماده نیست!";
inline const Shaped cardsWord{" ترﺎﮐ  "};
inline const Shaped countWord{"  داﺪﻌﺗ"};
inline const Shaped newItemsAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﺎﻫ ﺕﺭﺎﮐ ﺖﺴﯿﻟ ﻪﺑ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﺪﯾﺪﺟ ﯼﺎﻫ ﻢﺘﯾﺁ"};

// Customising a car

inline const Shaped chooseACarToCustomise{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﻦﯿﺷﺎﻣ ﮏﯾ ﺎﻔﻄﻟ"};
inline const Shaped notEnoughCoinsToCustomise{" !ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ"};

}  // namespace qv::texts::legacy
