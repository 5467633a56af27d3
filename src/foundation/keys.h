// Every saved key, declared once with its type. A key is a literal followed directly by its parts, with no separator,
// and its text never changes: saves depend on it.
#pragma once

#include <fmt/format.h>

#include "foundation/saved/encodings.h"

namespace qv::keys {

/// Joins a key's literal and its parts. Of numbers that stand side by side all but the first must stay below ten, or
/// two keys could be the same.
template <class T>
PrefKey<T> joined(const auto&... parts) {
    return {(fmt::to_string(parts) + ...)};
}

// Coins

inline const PrefKey<float> coins{"envalR"};
/// The legacy controllers' balance, overwritten from `coins` at every boot.
inline const PrefKey<int> legacyCoins{"QvCoin"};

// The player's profile
inline const PrefKey<std::string> playerName{"PlayerName"};
/// An index into the list of avatars.
inline const PrefKey<int> avatar{"CurrentProfile_Id"};

// Tyres

inline const PrefKey<int> tireCount{"TireCount"};
inline const PrefKey<DateTime> nextTireTime{"NextTireTime"};
inline const PrefKey<DateTime> unlimitedTiresEnd{"UnlimitedEndTime"};
/// Unlimited tyres for good, from the legacy shop.
inline const PrefKey<Flag> infiniteTires{"Infinity_Tires"};

// Fuel and repair packs

/// Every pack that was ever started.
inline const PrefKey<IdList> packNames{"TimerKeys"};
inline auto packEnd(const std::string& pack) {
    return joined<DateTime>("UnlimitedTimer_", pack);
}

}  // namespace qv::keys
