/*
 * Keeps a texture's pixels in memory and notes which rows have changed for the renderer to pick up
 * later.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

void Texture::update(IVec2 corner, const Pixmap& part) {
    const IVec2 end = corner + part.size();
    if (corner.x < 0 || corner.y < 0 || end.x > pixels_.size().x || end.y > pixels_.size().y)
        throw std::logic_error("A texture update lies outside the texture.");
    // Leaves before the address of a pixel that does not exist is taken.
    if (part.size().x == 0) return;
    for (int y = 0; y < part.size().y; ++y)
        std::copy_n(&part.at(0, y), part.size().x, &pixels_.at(corner.x, corner.y + y));
    // One range covers all pending changes: rows 10 to 14 and then 40 to 42 become 10 to 42. An
    // empty range starts afresh.
    changedTop_ = changedTop_ < changedBottom_ ? std::min(changedTop_, corner.y) : corner.y;
    changedBottom_ = std::max(changedBottom_, end.y);
}

const TexturePtr& softDot() {
    static const TexturePtr dot = [] {
        constexpr int side = 64;
        Pixmap pixels({side, side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Vec2 offset = Vec2(x, y) * (2.f / (side - 1)) - 1.f;
                // Squared below, so the fade flattens out toward the rim and shows no edge.
                const float inside = clamp01(1 - glm::dot(offset, offset));
                pixels.at(x, y) = toPixel({1, 1, 1, inside * inside});
            }
        return std::make_shared<Texture>(std::move(pixels));
    }();
    return dot;
}

}  // namespace qv
