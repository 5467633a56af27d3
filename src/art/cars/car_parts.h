// The parts that every car can be fitted with, and their icons for the customisation menu. In each list the first is
// the car's stock part. Plate styles are in number_plates.h.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/texture.h"

namespace qv {

constexpr int rimCount = 8, spoilerCount = 6;

inline constexpr std::array frontLightColors{rgb(0xf4f7ff), rgb(0xffd43a), rgb(0x3aa8ff), rgb(0x3dff8e), rgb(0xd05cff)};
inline constexpr std::array rearLightColors{rgb(0xd8121c), rgb(0xff7a14), rgb(0xff3fa8), rgb(0x8a4dff), rgb(0x22e0e8)};

// Rendered icons cost nothing until they are first shown.

TexturePtr rimIcon(std::string_view carId, int rim);
TexturePtr spoilerIcon(std::string_view carId, int spoiler);
TexturePtr frontLightIcon(int light);
TexturePtr rearLightIcon(int light);

}  // namespace qv
