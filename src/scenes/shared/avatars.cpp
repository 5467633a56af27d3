/*
 * Turns a fixed list of picture names into sprites in the same order, so "racer" is index 0 and
 * "fox" 11.
 */
#include "scenes/shared/avatars.h"

#include <fmt/format.h>

namespace qv {

std::vector<Sprite> profileAvatars() {
    std::vector<Sprite> avatars;
    for (const char* name : {"racer", "shades", "turquoise_scarf", "cabbie", "mechanic", "rally_girl", "highlander",
                             "music_fan", "cheetah", "robot", "granny", "fox"})
        avatars.push_back(Sprite::svg(fmt::format("pictures/avatars/{}.svg", name)));
    return avatars;
}

}  // namespace qv
