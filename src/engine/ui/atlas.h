// The pixels of glyphs, shapes and drawings, made on first use. Small ones share a texture, so that most of a screen
// is one batch.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/ui/box.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace qv {

/// A part of a texture.
struct Region {
    TexturePtr texture;
    Box uv{{0, 1}, {1, 0}};  ///< At the picture's bottom left and top right.
    Vec2 size{0};            ///< Pixels.
    Vec2 corner{0};          ///< Of a glyph: from the pen to the picture's bottom left.
};

class Atlas {
public:
    static constexpr int shiftsPerPixel = 3;

    /// Forgets what is out of date. Regions stay valid from one call to the next.
    void beginFrame(IVec2 screenSize);

    /// `shift` counts parts of a pixel, below shiftsPerPixel.
    const Region& glyph(const Glyph& glyph, float pixelsPerEm, int shift);
    /// A shape, measured in pixels, at its least size: its middle row and column stretch.
    const Region& shape(const Sprite::Shape& shape);
    const Region& drawing(const Sprite::DrawingPtr& drawing, IVec2 size);

private:
    struct Shelf {
        int top, height, used;
    };
    struct Drawn {
        Region region;
        long lastUse = 0;
    };

    void clear();
    Region add(const Pixmap& picture);
    IVec2 reserve(IVec2 size);

    TexturePtr page_;  ///< The one being filled. Full ones live on in their regions.
    std::vector<Shelf> shelves_;
    int pages_ = 0;
    int pagesAllowed_ = 2;
    long frame_ = 0, clearedAt_ = 0;
    IVec2 screenSize_{0};

    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::map<Sprite::Shape, Region> shapes_;
    std::map<std::tuple<Sprite::DrawingPtr, int, int>, Drawn> drawings_;
};

}  // namespace qv
