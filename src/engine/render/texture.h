// A picture that can be drawn. It needs no graphics context until it first is.
#pragma once

#include <memory>

#include "engine/render/gpu_slot.h"
#include "engine/render/pixmap.h"

namespace qv {

struct TextureOptions {
    bool repeat = false;   ///< Tiles beyond 0..1 instead of stretching its edge.
    bool mipmaps = false;  ///< For surfaces that are seen from afar.
};

/// Texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    explicit Texture(Pixmap pixels, TextureOptions options = {})
        : size_(pixels.size()), pixels_(std::move(pixels)), options_(options) {}
    virtual ~Texture() = default;

    IVec2 size() const { return size_; }
    /// Empty for a RenderTarget.
    const Pixmap& pixels() const { return pixels_; }
    /// Replaces a part of the picture; `corner` is that part's top left pixel.
    void update(IVec2 corner, const Pixmap& part);

protected:
    explicit Texture(IVec2 size) : size_(size) {}

private:
    friend class GpuTexture;

    IVec2 size_;
    Pixmap pixels_;
    TextureOptions options_;
    mutable int changedTop_ = 0, changedBottom_ = 0;  ///< The rows that the renderer has yet to see.
    mutable GpuSlot gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that a camera draws into, to be shown in the overlay.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(IVec2 size) : Texture(glm::max(size, 1)) {}
};

/// White, fading from opaque in the middle to clear at the rim: for glows, puffs and the dark patch under a car.
const TexturePtr& softDot();

}  // namespace qv
