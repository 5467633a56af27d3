// The player's choices as they are read from the save, where anything that the panel could not have written counts as
// absent.
#pragma once

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "foundation/keys.h"
#include "vehicle/traffic/traffic.h"

namespace qv::settings {

/// One of a few buttons; the save holds its index.
struct Option {
    const PrefKey<int>& key;
    int count = 2;
    int panelDefault = 0;  ///< What the panel writes when it first opens. Until then, the first option acts.

    std::optional<int> stored() const {
        const std::optional<int> index = prefs().find(key);
        return index >= 0 && index < count ? index : std::nullopt;
    }
    int index() const { return stored().value_or(0); }
};

template <class T>
struct Amount {
    const PrefKey<T>& key;
    T least, most, step;

    T value() const { return valueOr(key.fallback); }
    /// With another value for a missing key.
    T valueOr(T missing) const { return std::clamp(prefs().find(key).value_or(missing), least, most); }
};

/// A volume as the panels show it, 0 to 100.
inline int percent(float volume) {
    // Tenths do not add up exactly, and three steps down from 100 must not read 69.
    constexpr float slack = 1e-3f;
    return static_cast<int>(volume * 100 + slack);
}

// Of these five, the first option is "on".
inline constexpr Option frameCounter{keys::showFps}, traffic{keys::traffic}, cameraShake{keys::cameraShake};
inline constexpr Option minimap{.key = keys::minimap, .panelDefault = 1}, fog{.key = keys::fog, .panelDefault = 1};

inline constexpr Option particles{keys::particles};  ///< Off, on.
inline constexpr Option throttle{keys::gasMode};     ///< Full, gradual.
inline constexpr Option gearbox{keys::gearMode};     ///< Automatic, manual.
/// A SteeringMode.
inline constexpr Option steering{.key = keys::steerMode, .count = 4};
/// A Quality.
inline constexpr Option quality{.key = keys::quality, .count = 3, .panelDefault = 1};

inline constexpr Amount<int> trafficDensity{keys::trafficDensity, 1, Traffic::densest, 1};  ///< Cars.
inline constexpr Amount<int> farDistance{keys::farDistance, 100, 1000, 100};                ///< Metres.
inline constexpr Amount<float> musicVolume{keys::musicVolume, 0, 1, 0.1f};
inline constexpr Amount<float> effectsVolume{keys::effectsVolume, 0, 1, 0.1f};
inline constexpr Amount<float> ambienceVolume{keys::ambienceVolume, 0, 1, 0.1f};

}  // namespace qv::settings
