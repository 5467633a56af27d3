// The older generation's choices as they are read from the save. A missing key, or an index that no button of its row
// has, reads as the older default, which is not always the newer panel's.
#pragma once

#include "foundation/settings/settings.h"
#include "legacy/menu/legacy_keys.h"

namespace qv::legacySettings {

using settings::Amount;
using settings::Option;

inline constexpr Option speedUnit{.key = keys::legacy::speedUnit, .panelDefault = 1};  ///< A SpeedUnit.
inline constexpr Option frameCounter{.key = keys::showFps, .panelDefault = 1};         ///< On, off.
inline constexpr Option traffic{keys::traffic};                                        ///< On, off.
inline constexpr Option minimap{keys::minimap};                                        ///< On, off.
inline constexpr Option quality{.key = keys::quality, .count = 3, .panelDefault = 1};  ///< A Quality.
inline constexpr Option particles{keys::legacy::particles};                            ///< Off, on.
inline constexpr Option skidMarks{keys::legacy::skidMarks};                            ///< Off, on.
inline constexpr Option steering{.key = keys::steerMode, .count = 4};                  ///< A SteeringMode.
inline constexpr Option gearbox{keys::gearMode};                                       ///< Automatic, manual.
inline constexpr Option throttle{keys::gasMode};                                       ///< Full, gradual.

inline constexpr int trafficDensityDefault = 13;
inline constexpr Amount<int> trafficDensity = settings::trafficDensity;                    ///< Cars.
inline constexpr Amount<float> cameraDistance{keys::legacy::cameraDistance, 4, 10, 0.1f};  ///< Metres.
using settings::ambienceVolume;
using settings::effectsVolume;
using settings::musicVolume;

/// What the older garage shows: the stored index, or the older default.
inline int shown(const Option& option) {
    return option.stored().value_or(option.panelDefault);
}

}  // namespace qv::legacySettings
