// How values that are not plain numbers or texts are saved. Saves outlive every version of the game, so none of these
// forms may change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/prefs/prefs.h"

namespace qv {

/// Owned, bought, done or unlocked.
enum class Flag { No = 0, Yes = 2 };
/// Whether a pack suspends the cost of fuel or of damage.
enum class Allowance { Unknown = 0, Unlimited = 2, Normal = 3 };
enum class LevelState { Locked = 0, Completed = 1, Unlocked = 2 };
/// The last three are announced in the menu, and never reach the driving scene.
enum class GameMode { Story, FreeDrive, Multiplayer, Racing, Parking, Drift, OffRoad, Missions };

/// One owned instance of a car model.
struct CarCopy {
    std::string Car_ID;
    int Car_PosId = 0;

    /// What per-copy keys continue with: copy 2 of CarA is "CarA2".
    std::string text() const { return Car_ID + std::to_string(Car_PosId); }
    bool operator==(const CarCopy&) const = default;
};

/// Saved as local date-time text, to the whole second.
template <>
struct PrefCodec<DateTime> {
    using Stored = std::string;
    static std::string encode(DateTime moment);
    static std::optional<DateTime> decode(const std::string& text);
};

/// A moment saved as the decimal text of its seconds since 1970.
struct UnixSeconds {
    DateTime moment;
};
template <>
struct PrefCodec<UnixSeconds> {
    using Stored = std::string;
    static std::string encode(UnixSeconds value);
    static std::optional<UnixSeconds> decode(const std::string& text);
};

/// Ids saved as one text, joined by commas. Empty items are skipped on reading.
using IdList = std::vector<std::string>;
template <>
struct PrefCodec<IdList> {
    using Stored = std::string;
    static std::string encode(const IdList& ids);
    static std::optional<IdList> decode(const std::string& text);
};

/// Saved as 1 or 0. Always reports success.
bool SetBool(const PrefKey<bool>& name, bool value);
/// True only for a stored 1.
bool GetBool(const PrefKey<bool>& name);

/// Saved as the Base64 text of a type byte and four little-endian floats.
void SetColor(const PrefKey<Color>& key, Color color);
/// A corrupt value is logged and reads as (0, 0, 0, 0).
Color GetColor(const PrefKey<Color>& key, Color defaultValue = Color(0));

}  // namespace qv
