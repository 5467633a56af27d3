// A picture that can be drawn. It needs no graphics context until it first is.
#pragma once

#include <memory>

#include "engine/render/pixmap.h"

namespace qv {

struct TextureOptions {
    bool repeat = false;   ///< Tiles beyond 0..1 instead of stretching its edge.
    bool mipmaps = false;  ///< For surfaces that are seen from afar.
};

/// Texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    explicit Texture(Pixmap pixels, TextureOptions options = {}) : pixels_(std::move(pixels)), options_(options) {}

    IVec2 size() const { return pixels_.size(); }
    /// Replaces a part of the picture; `corner` is that part's top left pixel.
    void update(IVec2 corner, const Pixmap& part) {
        for (int y = 0; y < part.size().y; ++y)
            for (int x = 0; x < part.size().x; ++x) pixels_.at(corner.x + x, corner.y + y) = part.at(x, y);
    }

private:
    Pixmap pixels_;
    TextureOptions options_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace qv
