// The colours that many of the town's props and tiles share.
#pragma once

#include "engine/core/math.h"

namespace qv::town::colors {

constexpr Color turquoise = rgb(0x2cb9c0), lapis = rgb(0x1f4a94), gold = rgb(0xe9b63c), white = rgb(0xf4f1e8);
constexpr Color brick = rgb(0xd9b47c), adobe = rgb(0xd2a577), stone = rgb(0xe9dfca), concrete = rgb(0xbdb8ae);
constexpr Color steel = rgb(0x6b727a), iron = rgb(0x30353b), wood = rgb(0x7a4c2c), roof = rgb(0x9c948a);
constexpr Color red = rgb(0xd23b30), orange = rgb(0xf3701e), green = rgb(0x1c8050), water = rgb(0x4cb4d4);
constexpr Color hedge = rgb(0x4d8038);

}  // namespace qv::town::colors
