/*
 * Moves pictures between Pixmap and SDL surfaces. Both loaders hand their result, null on failure,
 * to take(), which converts it to RGBA bytes or throws; savePng() goes the other way and reports
 * failure by its return value.
 */
#include "engine/render/pixmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/error.h"

namespace qv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of `loaded`, which may be null. The loader's SDL error then ends up in the
// exception's text.
Pixmap take(SDL_Surface* loaded, std::string_view what) {
    const Surface source(loaded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0) throw FatalError("{} cannot be read: {}", what, SDL_GetError());
    Pixmap pixmap({rgba->w, rgba->h});
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row, because a surface's pitch may include padding after the pixels while a
    // Pixmap has none.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixmap.at(0, y).r, static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    rowBytes);
    return pixmap;
}

}  // namespace

Pixmap Pixmap::fromSvg(std::string_view svg, IVec2 size) {
    // The stream reads the caller's text in place. The loader does not close it, so the unique_ptr
    // does, after the picture has been taken.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    return take(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr, "The picture");
}

Pixmap Pixmap::loadPng(const std::filesystem::path& file) {
    return take(IMG_Load(file.c_str()), file.string());
}

bool Pixmap::savePng(const std::filesystem::path& file) const {
    // Wraps the pixels without copying them. SDL wants a mutable pointer, but the surface serves
    // only as the source of the conversion below.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(data()), size_.x, size_.y, 32,
                                                             size_.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return false;
    const bool isOpaque = std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
    const Surface saved(
        SDL_ConvertSurfaceFormat(surface.get(), isOpaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32, 0),
        SDL_FreeSurface);
    return saved && IMG_SavePNG(saved.get(), file.c_str()) == 0;
}

}  // namespace qv
