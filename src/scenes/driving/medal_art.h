// The pictures of data/pictures/results. They are drawn in gold, and recoloured for the other outcomes.
#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

namespace qv {

struct Metal {
    std::uint32_t light, middle, dark;
    std::uint32_t cloth;  ///< Of the ribbon that goes with it.
};

namespace metals {
constexpr Metal gold{0xfff0a6, 0xffc933, 0xd9820a, 0x0c6f73};
constexpr Metal silver{0xffffff, 0xcfd8e4, 0x8593a8, 0x28488c};
constexpr Metal bronze{0xffd6ae, 0xe59a5c, 0xa65a28, 0x2c5a3c};
constexpr Metal lost{0xffc2b8, 0xff7468, 0xc4303a, 0x6b1a2c};
/// By place.
constexpr Metal podium[] = {gold, silver, bronze};
}  // namespace metals

Sprite medalArt(std::string_view picture, const Metal& metal);

}  // namespace qv
