// The saved keys that only the older garage and drive use, or that they store as another type than the newer
// generation. Every key is declared once; the keys that both generations share are in foundation/keys.h.
#pragma once

#include "foundation/keys.h"

namespace qv::keys::legacy {

using keys::joined;

/// A special of the legacy shop that the player owns.
inline auto specialOwned(const std::string& packSaveName) {
    return joined<Flag>("Special", packSaveName);
}

// The shop

/// The shop has been opened once: the dot on its button stays hidden.
inline const PrefKey<Flag> shopOpened{"IsShopNotif"};
inline auto shopTabSeen(const std::string& tabName) {
    return joined<Flag>("ShopTabNofif", tabName);
}
/// The one-time coins of a free item were taken.
inline auto freeCoinTaken(const std::string& packSaveName) {
    return joined<Flag>("FreeCoin", packSaveName);
}
inline const PrefKey<Flag> giftBoxTaken{"ShopBoxGift"};
/// The daily cards of the current period are drawn. Deleted when the period ends.
inline const PrefKey<Flag> dailyCardsDrawn{"CardTimeIsUp"};
/// The card that a daily slot offers in this period, and its title.
inline auto dailyCardId(const std::string& slot) {
    return joined<std::string>("ShopRiwardCardID", slot);
}
inline auto dailyCardTitle(const std::string& slot) {
    return joined<std::string>("ShopRiwardCardTitle", slot);
}
inline auto dailyCardTaken(const std::string& slot) {
    return joined<Flag>("CardIsCollected", slot);
}
/// A shop timer's end, whether it runs (1) or not (0), and what was left when it was stopped.
inline auto timerEnd(const std::string& timerId) {
    return joined<DateTime>(timerId, "_EndTime");
}
inline auto timerRunning(const std::string& timerId) {
    return joined<int>(timerId, "_TimerRunning");
}
inline auto timerRemaining(const std::string& timerId) {
    return joined<std::string>(timerId, "_RemainingTime");
}

}  // namespace qv::keys::legacy
