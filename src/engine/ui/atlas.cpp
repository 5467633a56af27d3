/*
 * Makes pictures on first request and packs them into shared pages. A lookup that finds a region
 * without a texture draws the picture, and `add` either gives it its own texture or reserves a
 * place on a shelf, a horizontal strip of the page. Entries are dropped only in `beginFrame`, and
 * the maps do not move their elements as they grow, so returned references hold throughout a
 * frame.
 */
#include "engine/ui/atlas.h"

#include <utility>

namespace qv {
namespace {

constexpr int pageSide = 2048;
constexpr int largestShared = 512;  ///< Pixels along a side; a larger picture gets a texture of its own.
constexpr int largestDrawing = 4096;
constexpr long framesKept = 600;  ///< How long a drawing outlives its last use.

Pixmap drawShape(const Sprite::Shape& shape) {
    const float radius = std::max(shape.radius, shape.blur);
    // Leaves at least a middle row and column that are straight and can stretch. A radius of 10
    // without blur or stroke gives 11, a picture of 23 x 23 pixels.
    const int half = static_cast<int>(std::ceil(std::max(radius, shape.stroke) + shape.blur)) + 1;
    const float straight = half + 0.5f - shape.blur - radius;
    Pixmap picture(IVec2(2 * half + 1), {1, 1, 1, 0});
    for (int y = 0; y <= 2 * half; ++y) {
        for (int x = 0; x <= 2 * half; ++x) {
            const Vec2 beyond = glm::abs(Vec2(x - half, y - half)) - straight;
            // Distance inward from the outline, negative outside. The last term counts only where
            // both parts of `beyond` are negative, in the core between the corners.
            const float depth =
                radius - glm::length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
            float cover = shape.blur > 0 ? glm::smoothstep(-shape.blur, shape.blur, depth) : clamp01(depth + 0.5f);
            // Takes away the same shape moved inward by the stroke, which leaves a ring.
            if (shape.stroke > 0) cover -= clamp01(depth - shape.stroke + 0.5f);
            picture.at(x, y) = toPixel({1, 1, 1, cover});
        }
    }
    return picture;
}

/// Repeats the edge once more all round, so that filtering does not pick up a neighbour.
Pixmap padded(const Pixmap& picture) {
    Pixmap result(picture.size() + 2);
    for (int y = 0; y < result.size().y; ++y) {
        for (int x = 0; x < result.size().x; ++x) {
            const IVec2 source = glm::clamp(IVec2(x, y) - 1, IVec2(0), picture.size() - 1);
            result.at(x, y) = picture.at(source.x, source.y);
        }
    }
    return result;
}

}  // namespace

void Atlas::beginFrame(IVec2 screenSize) {
    // A screen that needs many pages at once must not start anew in every frame.
    if (frame_++ == clearedAt_) pagesAllowed_ = std::max(pages_ + 1, 2);
    if (std::exchange(screenSize_, screenSize) != screenSize || pages_ > pagesAllowed_) clear();
    std::erase_if(drawings_, [this](const auto& entry) {
        const Drawn& drawn = entry.second;
        // Space on the page being filled is not reused piecemeal, so dropping a drawing there
        // would gain nothing.
        return frame_ - drawn.lastUse > framesKept && drawn.region.texture != page_;
    });
}

void Atlas::clear() {
    glyphs_.clear();
    shapes_.clear();
    drawings_.clear();
    shelves_.clear();
    // The current page is kept and filled again from the top, as it has no shelves now.
    pages_ = page_ ? 1 : 0;
    clearedAt_ = frame_;
}

const Region& Atlas::glyph(const Glyph& glyph, float pixelsPerEm, int shift) {
    constexpr float sizesPerPixel = 8;
    const std::uint64_t size = std::lround(pixelsPerEm * sizesPerPixel);
    // The size is in eighths of a pixel: 12.3 becomes 98, drawn at 12.25. The index must fit in 24
    // bits, and font and shift in 4 each, or different glyphs would share a key.
    Region& region = glyphs_[size << 32 | glyph.index << 8 | static_cast<int>(glyph.font) << 4 | shift];
    if (!region.texture) {
        const GlyphPicture picture = drawGlyph(glyph, size / sizesPerPixel, static_cast<float>(shift) / shiftsPerPixel);
        region = add(picture.pixels);
        region.corner = picture.corner;
    }
    return region;
}

const Region& Atlas::shape(const Sprite::Shape& shape) {
    Region& region = shapes_[shape];
    if (!region.texture) region = add(drawShape(shape));
    return region;
}

const Region& Atlas::drawing(const Sprite::DrawingPtr& drawing, IVec2 size) {
    size = glm::clamp(size, 1, largestDrawing);
    Drawn& drawn = drawings_[{drawing, size.x, size.y}];
    if (!drawn.region.texture) drawn.region = add(Pixmap::fromSvg(drawing->svg, size));
    drawn.lastUse = frame_;
    return drawn.region;
}

Region Atlas::add(const Pixmap& picture) {
    const Vec2 size = picture.size();
    if (std::max(size.x, size.y) > largestShared) return {.texture = std::make_shared<Texture>(picture), .size = size};

    // Must come before `page_` is used, since it may put a new page there.
    const IVec2 corner = reserve(picture.size() + 2);
    page_->update(corner, padded(picture));
    // Skips the padding. Rows run downward but boxes upward, so the bottom edge has the larger
    // coordinate.
    const Vec2 topLeft = Vec2(corner + 1) / float{pageSide}, bottomRight = topLeft + size / float{pageSide};
    return {page_, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size};
}

IVec2 Atlas::reserve(IVec2 size) {
    for (Shelf& shelf : shelves_) {
        // Passes over shelves that are too low, too full or wastefully high: a picture 20 high
        // accepts up to 38.
        if (size.y > shelf.height || size.y * 3 / 2 + 8 < shelf.height || shelf.used + size.x > pageSide) continue;
        return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    // Rounded up to a multiple of 8, so that pictures of similar height can share a shelf.
    const int height = (size.y + 7) / 8 * 8;
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (!page_ || top + height > pageSide) {
        page_ = std::make_shared<Texture>(Pixmap(IVec2(pageSide)));
        ++pages_;
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, height, size.x});
    return {0, top};
}

}  // namespace qv
