/*
 * Turns SVG pictures drawn in gold into sprites of another metal by replacing the colours in their
 * text, and keeps each result for the next call.
 */
#include "scenes/driving/medal_art.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/assets.h"

namespace qv {
namespace {

std::string recolored(std::string svg, const Metal& metal) {
    for (const auto shade : {&Metal::light, &Metal::middle, &Metal::dark, &Metal::cloth}) {
        const std::string drawn = fmt::format("#{:06x}", metals::gold.*shade);
        // Searching on from `at + 1` matters when the metal is gold itself: the text put in equals
        // the text sought, and a search from `at` would find it forever.
        for (auto at = svg.find(drawn); at != svg.npos; at = svg.find(drawn, at + 1))
            svg.replace(at, drawn.size(), fmt::format("#{:06x}", metal.*shade));
    }
    return svg;
}

}  // namespace

Sprite medalArt(std::string_view picture, const Metal& metal) {
    // The middle shade stands for the whole metal in the key, so two metals must not share it, or
    // the second would get the first one's picture.
    static std::map<std::pair<std::string, std::uint32_t>, Sprite> made;
    const auto [entry, isNew] = made.try_emplace({std::string(picture), metal.middle});
    if (isNew) {
        const std::string svg = readAsset(dataPath(fmt::format("pictures/results/{}.svg", picture)));
        entry->second = Sprite::fromSvg(recolored(svg, metal));
    }
    return entry->second;
}

}  // namespace qv
