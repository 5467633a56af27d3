// The names by which scenes are loaded.
#pragma once

namespace qv::sceneNames {

inline constexpr auto boot = "0_Boot";
inline constexpr auto garage = "1_MenuNew";
inline constexpr auto driving = "2_GameNew";

}  // namespace qv::sceneNames
