// The rules' built-in messages. They are stored shaped and in visual order, and are drawn as they stand: copy them,
// never retype them. Captions of the screens are ordinary logical text and live with their builders.
#pragma once

#include "engine/ui/text.h"

namespace qv::texts {

// Buying cars and slots

inline const Shaped notEnoughCoins{"!ﺪﯾﺭﺍﺪﻧ ﻪﮑﺳ ﯽﻓﺎﮐ ﻩﺯﺍﺪﻧﺍ ﻪﺑ"};
inline const Shaped buyACarFirst{"!ﺪﯿﻨﮐ ﯼﺭﺍﺪﯾﺮﺧ ﻦﯿﺷﺎﻣ ﻩﺎﮕﺷﻭﺮﻓ ﺯﺍ ﺎﻔﻄﻟ"};
inline const Shaped noFreeSlot{"!ﺪﯾﺭﺍﺪﻧ ﻦﯿﺷﺎﻣ ﺪﯾﺮﺧ ﯼﺍﺮﺑ ﯽﻓﺎﮐ ﻩﺎﮕﯾﺎﺟ"};
inline const Shaped carBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﻦﯿﺷﺎﻣ"};
inline const Shaped slotAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﺪﯾﺪﺟ ﻩﺎﮕﯾﺎﺟ"};
inline const Shaped newSlot{"ﺪﯾﺪﺟ ﻩﺎﮕﯾﺎﺟ"};

// The shop and its adverts

inline const Shaped checkInternet{"!ﺪﯿﻨﮐ ﮏﭼ ﺍﺭ ﺖﻧﺮﺘﻨﯾﺍ ﻝﺎﺼﺗﺍ ﺎﻔﻄﻟ"};
inline const Shaped advertClosed{"!ﺪﺷ ﻪﺘﺴﺑ ﺕﺎﻐﯿﻠﺒﺗ"};
inline const Shaped itemAlreadyBought{"!ﺖﺳﺍ ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ"};
inline const Shaped itemAlreadyActive{"!ﺖﺳﺍ ﻩﺪﺷ ﻝﺎﻌﻓ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ"};
inline const Shaped receivingFailed{"!ﺪﯿﺷﺎﺑ ﻁﺎﺒﺗﺭﺍ ﺭﺩ ﯽﻧﺎﺒﯿﺘﺸﭘ ﺎﻔﻄﻟ ،ﺪﺷ ﻪﺟﺍﻮﻣ ﺎﻄﺧ ﺎﺑ ﻢﺘﯾﺁ ﺖﻓﺎﯾﺭﺩ"};
inline const Shaped bundleBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻪﺘﺴﺑ"};
inline const Shaped coinsBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻪﮑﺳ"};
inline const Shaped waitForFreeCoins{" !ﺪﯿﺷﺎﺑ ﺮﻈﺘﻨﻣ ﻪﮑﺳ ﺖﻓﺎﯾﺭﺩ ﻥﺎﻣﺯ ﺖﯾﺩﻭﺪﺤﻣ ﻥﺪﺷ ﻡﺎﻤﺗ ﺎﺗ ﺎﻔﻄﻟ"};
inline const Shaped freeCoinsReceived{"!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﻥﺎﮕﯾﺍﺭ ﻪﮑﺳ +{0}"};
inline const Shaped unlimitedItem{"ﺩﻭﺪﺤﻣﺎﻧ {0}"};

// Boxes and card offers

inline const Shaped freeOfCharge{"نﺎﮕﯾار"};
inline const Shaped waitForBox{"!ﺪﯿﺷﺎﺑ ﺮﻈﺘﻨﻣ ﻪﺒﻌﺟ ﺖﻓﺎﯾﺭﺩ ﺖﯾﺩﻭﺪﺤﻣ ﻥﺎﻣﺯ ﻥﺪﺷ ﻡﺎﻤﺗ ﺎﺗ ﺎﻔﻄﻟ"};
inline const Shaped tapToOpenBox{"!ﻦﮐ ﮏﯿﻠﮐ ﺎﺠﻨﯾا ، ﻪﺒﻌﺟ ندﺮﮐ زﺎﺑ یاﺮﺑ"};
inline const Shaped takeCards{"!ﯽﻣزاﻮﻟ یﺎﻫ ترﺎﮐ ﺖﻓﺎﯾرد"};
inline const Shaped cardsAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ \"ﯽﻣﺯﺍﻮﻟ ﻭ ﺎﻘﺗﺭﺍ\" ﺶﺨﺑ ﻪﺑ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﺎﻫ ﺕﺭﺎﮐ"};
inline const Shaped offerBought{"!ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ"};
inline const Shaped cardAlreadyBought{"!ﺖﺳﺍ ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﻼﺒﻗ ﺮﻈﻧ ﺩﺭﻮﻣ ﺕﺭﺎﮐ"};
/// Goes to the right of the time.
inline const Shaped timeToNewCards{" :  ﺪﯾﺪﺟ ﯼﺎﻫ ﺕﺭﺎﮐ ﺎﺗ ﻩﺪﻧﺎﻣ ﯽﻗﺎﺑ ﻥﺎﻣﺯ"};

// Customising a car

inline const Shaped itemBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻢﺘﯾﺁ"};
inline const Shaped plateBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﮎﻼﭘ ﻢﺘﯾﺁ"};
inline const Shaped completeThePlate{"!ﺪﯿﻨﮐ ﻞﻣﺎﮐ ﺍﺭ ﮎﻼﭘ ﯼﺎﻫ ﺪﻠﯿﻓ ﺎﻔﻄﻟ"};

// The profile

inline const Shaped enterYourName{"!ﺪﯿﻨﮐ ﺩﺭﺍﻭ ﺍﺭ ﺩﻮﺧ ﻡﺎﻧ ﺎﻔﻄﻟ"};
inline const Shaped profileSaved{"!ﺪﺷ ﻩﺮﯿﺧﺫ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻞﯾﺎﻓﻭﺮﭘ"};
inline const Shaped makeAChange{"!ﺪﯿﻨﮐ ﺩﺎﺠﯾﺍ یﺮﯿﯿﻐﺗ ﺎﻔﻄﻟ"};
inline const Shaped idCopied{"!ﺪﺷ ﯽﭙﮐ ، ﺎﻤﺷ ﯽﺻﻮﺼﺧ ID "};

// The tyre shop

inline const Shaped tiresUnlimitedForGood{"!ﺖﺳﺍ ﻝﺎﻌﻓ ﺎﻤﺷ ﯼﺍﺮﺑ ﺩﻭﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ"};
inline const Shaped tiresUnlimitedNow{"!ﺪﺷﺎﺑ ﯽﻣ ﻝﺎﻌﻓ ﺩﻭﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ"};
inline const Shaped enoughTires{"!ﺪﯾﺭﺍﺩ ﺮﯾﺎﺗ ﯽﻓﺎﮐ ﻩﺯﺍﺪﻧﺍ ﻪﺑ"};
inline const Shaped tiresGained{"+{0} ﺮﯾﺎﺗ"};
inline const Shaped daysOfUnlimitedTires{" هزور {0} دودﺤﻣﺎﻧ رﯾﺎﺗ "};
inline const Shaped unlimitedTires{"ﺩﻭﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ"};

// A car's stats

inline const Shaped enginePower{"ﺭﻮﺗﻮﻣ ﺕﺭﺪﻗ"};
inline const Shaped topSpeed{"ﺖﻋﺮﺳ ﺮﺜﮐﺍﺪﺣ"};
inline const Shaped brakePower{"ﺰﻣﺮﺗ ﺕﺭﺪﻗ"};
inline const Shaped bodyWeight{"ﻪﻧﺪﺑ ﻥﺯﻭ"};

// Cards and upgrades

inline const Shaped cardAlreadyInstalled{" !ﺖﺳﺍ ﻩﺪﺷ ﺐﺼﻧ ﺮﻈﻧ ﺩﺭﻮﻣ ﺕﺭﺎﮐ"};
inline const Shaped notEnoughCards{" !ﺪﯾﺭﺍﺪﻧ ﺍﺭ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ ﺐﺼﻧ ﯼﺍﺮﺑ ﯽﻓﺎﮐ ﺕﺭﺎﮐ"};
inline const Shaped slotLocked{"!ﺪﯿﻫﺩ ﺎﻘﺗﺭﺍ ﺎﻔﻄﻟ ، ﺪﺷﺎﺑ ﯽﻣ ﻞﻔﻗ ﺕﺭﺎﮐ ﺐﺼﻧ ﯼﺍﺮﺑ ﻩﺎﮕﯾﺎﺟ"};
inline constexpr auto noSlotForCard = "همه جایگاه‌های این بخش پر است!";  ///< In logical order.
inline const Shaped cardInstalled{" !ﺪﺷ ﺐﺼﻧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﺕﺭﺎﮐ"};
inline const Shaped upgradeBought{"!ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﺎﻘﺗﺭﺍ"};

// Settings and gift codes

/// Goes to the right of the version number.
inline const Shaped gameVersion{" : ﯼﺯﺎﺑ ﻥﮊﺭﻭ"};
inline const Shaped enterGiftCode{"!ﺪﯿﻨﮐ ﺩﺭﺍﻭ ﺍﺭ ﻪﯾﺪﻫ ﺪﮐ ﺎﻔﻄﻟ"};
inline const Shaped giftCodeInvalid{"!ﺖﺳﺍ ﺮﺒﺘﻌﻣﺎﻧ ﻪﯾﺪﻫ ﺪﮐ"};
inline const Shaped checkingGiftCode{". . . ﺪﺷﺎﺑ ﺮﻈﺘﻨﻣ ﺎﻔﻄﻟ ، ﻪﯾﺪﻫ ﺪﮐ ﯽﺳﺭﺮﺑ ﻝﺎﺣ ﺭﺩ"};
inline const Shaped giftCodeUsed{"!ﺖﺳﺍ ﻩﺪﺷ ﻩﺩﺎﻔﺘﺳﺍ ﻪﯾﺪﻫ ﺪﮐ"};
inline const Shaped giftCodeWrong{"!ﺖﺳﺍ ﻩﺎﺒﺘﺷﺍ ﻪﯾﺪﻫ ﺪﮐ"};

// Sharing. These go to other programs, and so are in logical order.

inline constexpr std::string_view shareSubject = "بازی زیبا و جذاب کوارو 3";
// clang-format off
/// Takes the game's pages in the two stores.
inline constexpr std::string_view invitation =
    " ⚡️• « بازی جذاب کوارو 3 » •⚡️ \n\n"
    "🤩 • این عکس ماشین منه ، تو هم نصب کن تا با هم بازی کنیم \n"
    "🔗 • لینک های دانلود 👇 \n\n"
    "دانلود از بازار:\n{}\n"
    "دانلود از مایکت:\n{}";
// clang-format on

// The dashboard

inline const Shaped engineOn{"ﻦﺷﻭﺭ"};
inline const Shaped engineOff{"ﺵﻮﻣﺎﺧ"};
inline const Shaped turnOnSmallLights{"!ﺪﯿﻨﮐ ﻦﺷﻭﺭ ﺍﺭ ﮏﭼﻮﮐ ﻍﺍﺮﭼ ﺎﻔﻄﻟ"};

// Drives and their results

inline const Shaped metres{"ﺮﺘﻣ "};
/// Goes to the right of a box's name.
inline const Shaped boxOf{" ﯼ ﻪﺒﻌﺟ"};
inline const Shaped notEnoughTires{"!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﺮﯾﺎﺗ"};
inline const Shaped timeIsUp{"!ﺪﺷ ﻡﺎﻤﺗ ﻥﺎﻣﺯ"};
inline const Shaped chooseMusic{"!ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﺍﺭ ﮏﯾﺯﻮﻣ ﺎﻔﻄﻟ"};
inline const Shaped outOfFuel{"!ﻩﺪﺷ ﻡﺎﻤﺗ ﻦﯿﺷﺎﻣ ﺖﺧﻮﺳ"};

// The engine and drift mode

inline const Shaped startTheCar{"!ﺪﯿﻨﮐ ﻦﺷﻭﺭ ﺍﺭ ﻦﯿﺷﺎﻣ ﺎﻔﻄﻟ"};
inline const Shaped noDriftInLevels{"!ﺩﺭﺍﺪﻧ ﺩﻮﺟﻭ ﻞﺣﺍﺮﻣ ﺭﺩ ﺖﻔﯾﺭﺩ ﺖﻟﺎﺣ ﯼﺯﺎﺳ ﻝﺎﻌﻓ ﻥﺎﮑﻣﺍ"};
inline const Shaped driftOff{"!ﺪﺷ ﻝﺎﻌﻓ ﺮﯿﻏ ﺖﻔﯾﺭﺩ ﺖﻟﺎﺣ"};
inline const Shaped driftOn{"!ﺪﺷ ﻝﺎﻌﻓ ﺖﻔﯾﺭﺩ ﺖﻟﺎﺣ"};

// Fuel, repair and reset

inline const Shaped tooFewCoins{"!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ"};
inline const Shaped noRepairNeeded{"!دﺭﺍﺪﻧ ﺮﯿﻤﻌﺗ ﻪﺑ ﺯﺎﯿﻧ ﻦﯿﺷﺎﻣ"};
inline const Shaped carRepaired{"!ﺪﺷ ﺮﯿﻤﻌﺗ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻦﯿﺷﺎﻣ"};
inline const Shaped fuelIsUnlimited{"!ﺪﺷﺎﺑ ﯽﻣ ﻝﺎﻌﻓ ﺎﻤﺷ ﯼﺍﺮﺑ ﺩﻭﺪﺤﻣﺎﻧ ﺖﺧﻮﺳ"};
inline const Shaped chooseFuelAmount{"!ﺪﯿﻨﮐ ﻦﯿﯿﻌﺗ ﺍﺭ ﺯﺎﯿﻧ ﺩﺭﻮﻣ ﺖﺧﻮﺳ ﺭﺍﺪﻘﻣ ﺎﻔﻄﻟ"};
inline const Shaped fuelAdded{"!ﺪﺷ ﻪﻓﺎﺿﺍ ﻦﯿﺷﺎﻣ ﻪﺑ ﺮﻈﻧ ﺩﺭﻮﻣ ﺖﺧﻮﺳ"};
inline const Shaped tankRanDry{"!ﻩﺪﺷ ﻡﺎﻤﺗ ﻭﺭﺩﻮﺧ ﺖﺧﻮﺳ"};
inline const Shaped switchOffToRefuel{"!ﺪﯿﻨﮐ ﺵﻮﻣﺎﺧ ﺍﺭ ﻦﯿﺷﺎﻣ ، ﯼﺮﯿﮔ ﺖﺧﻮﺳ ﯼﺍﺮﺑ ﺎﻔﻄﻟ"};
inline const Shaped resetDisabled{"!ﺪﺷﺎﺑ ﯽﻣ ﻝﺎﻌﻓ ﺮﯿﻏ ﻦﺸﯾﺯﻮﭘ ﺖﺴﯾﺭ"};

// The lobby

inline const Shaped playerReady{"ﻢﺘﺴﻫ ﻩﺩﺎﻣﺁ"};
inline const Shaped playerNotReady{"ﻢﺘﺴﯿﻧ ﻩﺩﺎﻣﺁ"};
inline const Shaped readyCount{"{0}/{1}    :ﺎﻫ ﻩﺩﺎﻣﺁ"};
inline const Shaped takeReadyBack{"ﻝﺎﯿﺨﯿﺑ"};
inline const Shaped declareReady{"ﻡﺍ ﻩﺩﺎﻣﺁ"};

// Tyres and packs

inline const Shaped timeToNextTire{"/  یﺪﻌﺑ ﺮﯾﺎﺗ یاﺮﺑ زﺎﯿﻧ درﻮﻣ نﺎﻣز"};
inline const Shaped timeToUnlimitedTiresEnd{"/  دوﺪﺤﻣﺎﻧ ﺮﯾﺎﺗ نﺪﺷ مﺎﻤﺗ نﺎﻣز"};
inline const Shaped dayCount{"زور {0}"};
inline const Shaped inactive{"لﺎﻌﻓ ﺮﯿﻏ"};

// Level selection

inline const Shaped driftComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﺖﻔﯾﺭﺩ ﺕﺎﻘﺑﺎﺴﻣ"};
inline const Shaped offRoadComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﻦﻔﺧ ﺩﻭﺮﻓﺁ ﻞﺣﺍﺮﻣ"};
inline const Shaped missionsComingSoon{". . .  ﯼﺩﻭﺰﺑ ، ﺎﻫ ﺖﯾرﻮﻣﺎﻣ ﺶﺨﺑ"};
inline const Shaped levelCoinsReceived{"!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﺮﻈﻧ ﺩﺭﻮﻣ ﻪﻠﺣﺮﻣ ﻪﮑﺳ"};
inline const Shaped itemAlreadyReceived{"!ﺖﺳﺍ ﻩﺪﺷ ﺖﻓﺎﯾﺭﺩ ، ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ"};

}  // namespace qv::texts
