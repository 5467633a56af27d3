// The names by which scenes are loaded.
#pragma once

namespace qv::sceneNames {

inline constexpr auto boot = "0_Boot";
inline constexpr auto garage = "1_MenuNew";
inline constexpr auto driving = "2_GameNew";
/// The older garage, which only `--legacy` leads to.
inline constexpr auto legacyGarage = "1_Menu";
/// The older drive, which only the older garage leads to.
inline constexpr auto legacyDriving = "2_Game";

}  // namespace qv::sceneNames
