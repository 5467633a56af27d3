/*
 * Paints shapes by asking a function for the colour of each pixel. `each` clips the shape to the
 * brush's rectangle and passes the colours to `blend`, which mixes them into the picture by their
 * alpha.
 */
#include "art/town/brush.h"

#include "engine/core/random.h"
#include "engine/ui/text_block.h"

namespace qv::town {

// Does not check its coordinates against the brush; `each` has clipped them.
void Brush::blend(int x, int y, Color color) {
    Pixel& pixel = picture_.at(area_.x + x, area_.y + y);
    if (color.a >= 1)
        pixel = toPixel(color);
    else if (color.a > 0)
        pixel = toPixel(glm::mix(Color(pixel) / 255.f, withAlpha(color, 1), color.a));
}

/// `colorAt` takes coordinates within `area`.
void Brush::each(Area area, const auto& colorAt) {
    // Clipping changes which pixels are visited, not the origin that `colorAt` sees, so a shape
    // that is cut off does not shift.
    const int right = std::min(area.x + area.width, area_.width), bottom = std::min(area.y + area.height, area_.height);
    for (int y = std::max(area.y, 0); y < bottom; ++y)
        for (int x = std::max(area.x, 0); x < right; ++x) blend(x, y, colorAt(x - area.x, y - area.y));
}

void Brush::fade(Area area, Color top, Color bottom) {
    each(area, [&](int, int y) { return top + (bottom - top) * (y / float(area.height)); });
}

void Brush::disc(Vec2 centre, float radius, Color color) {
    const IVec2 corner(centre - radius - 1.f);
    const int side = static_cast<int>(2 * radius) + 3;
    each({corner.x, corner.y, side, side}, [&](int x, int y) {
        // The edge fades over one pixel: a radius of 10 is solid up to 9.5, half clear at 10 and
        // gone at 10.5.
        return withAlpha(color, color.a * clamp01(radius + 0.5f - glm::distance(Vec2(corner + IVec2(x, y)), centre)));
    });
}

void Brush::arch(Area area, Color top, Color bottom) {
    const float half = area.width / 2.f, rise = half * 1.15f;
    each(area, [&](int x, int y) {
        const float down = clamp01(y / rise);
        // Half the width of the opening in this row: nothing at the tip, 0.81 of `half` midway
        // down the rise, and all of it below.
        const float reach = half * (0.55f * std::sqrt(down * (2 - down)) + 0.45f * down * (2 - down));
        const Color color = glm::mix(top, bottom, y / float(area.height));
        return withAlpha(color, color.a * clamp01(reach + 0.5f - std::abs(x + 0.5f - half)));
    });
}

void Brush::masonry(Area area, IVec2 block, Color color, float jointShade) {
    // Seeded by position, so a repaint gives the same bricks.
    Random random(area_.x + 7 * area_.y);
    fill(area, shade(color, jointShade));
    // Clips the blocks that overhang the area, such as the odd rows' first, which start half a
    // block to the left.
    Brush wall = within(area);
    for (int y = 0, row = 0; y < area.height; y += block.y, ++row)
        for (int x = -(row % 2) * block.x / 2; x < area.width; x += block.x)
            wall.fill({x, y, block.x - 1, block.y - 1}, shade(color, random.between(0.95f, 1.04f)));
}

void Brush::stars(Area area, int period, Color ground, Color star, Color heart) {
    each(area, [&](int x, int y) {
        const Vec2 offset = glm::abs((Vec2(x % period, y % period) + 0.5f) / float(period) - 0.5f);
        // The smaller of the distances to an upright and a diagonal square joins the two into an
        // eight-pointed star.
        const float reach = std::min(std::max(offset.x, offset.y), (offset.x + offset.y) * 0.707f);
        return reach < 0.11f || offset.x + offset.y > 0.86f ? heart : reach < 0.31f ? star : ground;
    });
}

void Brush::chevrons(Area area, int period, float slope, Color first, Color second) {
    each(area, [&](int x, int y) {
        const int along = x + static_cast<int>(slope * std::abs(y - area.height / 2));
        return along % period < period / 2 ? first : second;
    });
}

void Brush::text(Area area, std::string_view words, Color color) {
    // Text is placed from the bottom of the picture: in one 1024 high, an area that ends at row
    // 704 gets 320.
    const Vec2 corner(area_.x + area.x, picture_.size().y - area_.y - area.y - area.height);
    drawText(picture_, words, {corner, corner + Vec2(area.width, area.height)}, area.height * 0.72f, color);
}

}  // namespace qv::town
