/*
 * Makes sprites from SVG documents and hands out variants of them. `svg` reads a file once and
 * keeps the sprite for the rest of the run, while `fromSvg` checks and measures a document. Copies
 * share one `Drawing`.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace qv {

Sprite Sprite::svg(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, Sprite> loaded;
    const std::filesystem::path path = dataPath(file);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    std::string document = readAsset(path);
    try {
        // The right side of an assignment is evaluated first, so when `fromSvg` throws, no default
        // sprite stays in the map under this path.
        return loaded[path] = fromSvg(std::move(document));
    } catch (const FatalError&) {
        throw FatalError("{} is not an SVG picture with a size.", path.string());
    }
}

Sprite Sprite::fromSvg(std::string svg) {
    // Drawing the opening tag alone gives the size at next to no cost.
    const std::size_t tagEnd = svg.find('>', svg.find("<svg"));
    // Without "<svg" the inner search gives npos, and a search from there gives npos too, so
    // `tagEnd` covers both cases.
    if (tagEnd == svg.npos || svg.find("</svg>") == svg.npos) throw FatalError("The picture is not an SVG document.");
    const std::string head = svg.substr(0, tagEnd + 1);
    if (head.find("viewBox") == head.npos && head.find("width") == head.npos)
        throw FatalError("The picture has no size.");
    const Vec2 size = Pixmap::fromSvg(head + "</svg>", {0, 0}).size();
    Sprite sprite;
    sprite.source_ = std::make_shared<const Drawing>(Drawing{std::move(svg), size});
    return sprite;
}

Sprite Sprite::sliced(float border) const {
    Sprite sprite = *this;
    sprite.border_ = border;
    return sprite;
}

Vec2 Sprite::naturalSize() const {
    // The accessor gives a pointer to a shared pointer, hence the two dereferences.
    if (drawing()) return (*drawing())->size;
    return texture() && *texture() ? Vec2((*texture())->size()) : Vec2(0);
}

}  // namespace qv
