/*
 * Turns sprites, shapes, lines and text in a widget's space into textured triangles in the
 * overlay. Everything ends in cutPolygon, which trims it by the brush's cuts, and polygon, which
 * colours the corners, moves them to the screen and adds them to a batch. Pictures come from the
 * atlas at density_ pixels to the unit, so sizes are multiplied by it on the way in and divided by
 * it on the way out.
 */
#include "engine/ui/painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/shaping.h"

namespace qv {
namespace {

/// Pictures are made at a few fixed enlargements, so that a scale tween reuses them.
float enlargementFor(float scale) {
    return scale < 1.3f ? 1 : scale < 2.6f ? 2 : 4;
}

}  // namespace

Painter::Painter(Overlay& overlay, Atlas& atlas, const Placed& placed)
    : overlay_(overlay), atlas_(atlas), placed_(placed) {
    const Vec2 x(placed.toScreen[0]), y(placed.toScreen[1]);
    // The canvas scale is divided out before the step is chosen and put back after. With a canvas
    // scale of 1.5, a widget scaled by 2 has axes of 3 pixels, takes step 2 and gets density 3.
    density_ = Canvas::scale() * enlargementFor(std::max(glm::length(x), glm::length(y)) / Canvas::scale());
    // True only without a turn, a flip or a scale between the steps. Only then does one picture
    // pixel cover one screen pixel, so that snapping is worthwhile.
    isPixelExact_ = glm::distance(x, Vec2(density_, 0)) + glm::distance(y, Vec2(0, density_)) < 1e-4f;
}

Vec2 Painter::snapped(Vec2 point) const {
    if (!isPixelExact_) return point;
    const Vec2 pixel = apply(placed_.toScreen, point);
    // The shift is found in pixels and brought back to units: pixel 10.3 moves by -0.3 / density_.
    // The extra 0.001 makes points that rounding left just under a half go up like exact halves.
    return point + (glm::floor(pixel + 0.501f) - pixel) / density_;
}

void Painter::sprite(const Sprite& sprite, const Box& wanted, const Brush& brush) {
    if (wanted.isEmpty() || brush.color.a <= 0) return;
    // The gradient spans the whole sprite, so its box is kept here before the sprite is split into
    // pieces.
    const Box box = gradientBox_ = {snapped(wanted.min), snapped(wanted.max)};
    if (sprite.shape()) return shape(*sprite.shape(), box, brush);

    const Vec2 natural = sprite.naturalSize();
    if (natural.x == 0) return;
    Region region;
    if (sprite.texture()) {
        region.texture = *sprite.texture();
    } else {
        // With a border only the middle parts stretch, so the picture keeps its natural scale.
        // Without one, the larger ratio gives enough pixels for both sides.
        const float zoom = sprite.border() > 0 ? 1 : std::max(wanted.size().x / natural.x, wanted.size().y / natural.y);
        region = atlas_.drawing(*sprite.drawing(), glm::round(natural * zoom * density_));
    }
    if (sprite.border() > 0) return slices(region, box, Vec2(sprite.border()), sprite.border() / natural, brush, false);
    quad(region.texture, box, region.uv, brush);
}

void Painter::shape(const Sprite::Shape& shape, const Box& box, const Brush& brush) {
    // Corners cannot be rounder than half the shorter side: a box of 20 by 10 units at density 2
    // allows 10 pixels.
    const float largestRadius = std::floor(std::min(box.size().x, box.size().y) * density_ / 2 + 0.01f);
    const Sprite::Shape pixels{std::min(std::round(shape.radius * density_), largestRadius),
                               std::round(shape.stroke * density_ * 2) / 2, std::round(shape.blur * density_)};
    const Region& region = atlas_.shape(pixels);
    // With nothing left to round, stroke or blur, one quad does, coloured throughout from the
    // centre of the picture.
    if (pixels == Sprite::Shape{}) return quad(region.texture, box, {region.uv.center(), region.uv.center()}, brush);
    // Each border is half the picture, so the parts between the corners stretch its very middle.
    // The box grows by the blur, which lies outside the shape.
    slices(region, box.grown(pixels.blur / density_), region.size / 2.f / density_, Vec2(0.5f), brush,
           shape.stroke > 0);
}

void Painter::slices(const Region& region, const Box& box, Vec2 border, Vec2 borderShare, const Brush& brush,
                     bool hollow) {
    // Borders that would overlap lose their inner part.
    const Vec2 kept = glm::min(box.size() / 2.f / border, 1.f);
    // Picture and box lose the same share: with a border of 8 in a box 10 wide, kept is 0.625, the
    // border is 5 and the corner is cropped, not squashed.
    const Vec2 points[] = {box.min, box.min + border * kept, box.max - border * kept, box.max};
    const Vec2 uvs[] = {region.uv.min, region.uv.at(borderShare * kept), region.uv.at(1.f - borderShare * kept),
                        region.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            if (!hollow || x != 1 || y != 1) quad(region.texture, cell(points), cell(uvs), brush);
        }
    }
}

void Painter::line(Vec2 from, Vec2 to, float width, const Brush& brush) {
    // A disc, parted in the middle and drawn out between its halves.
    const Region& disc = atlas_.shape({std::max(std::round(width * density_ / 2), 1.f)});
    // Two equal points have no direction to normalize, so they take the horizontal one and make a
    // dot. The ends and sides reach one pixel beyond half the width.
    const Vec2 along = (from == to ? Vec2(1, 0) : glm::normalize(to - from)) * (width / 2 + 1 / density_);
    const Vec2 across(-along.y, along.x);
    const Vec2 points[] = {from - along, from, to, to + along};
    constexpr float shares[] = {0, 0.5f, 0.5f, 1};
    for (int i = 0; i < 3; ++i) {
        const Corner corners[] = {{points[i] - across, disc.uv.at({shares[i], 0})},
                                  {points[i + 1] - across, disc.uv.at({shares[i + 1], 0})},
                                  {points[i + 1] + across, disc.uv.at({shares[i + 1], 1})},
                                  {points[i] + across, disc.uv.at({shares[i], 1})}};
        cutPolygon(disc.texture, corners, brush);
    }
}

void Painter::text(std::u32string_view visual, Font font, float size, Vec2 start, Color color) {
    const Vec2 origin = snapped(start - Vec2(0, baselineDrop(font) * size));
    const Brush brush{color};
    float pen = 0;  // Pixels.
    for (const char32_t character : visual) {
        if (isInvisible(character)) continue;
        const Glyph& glyph = findGlyph(character, font);
        if (character != U' ') {
            // The pen is rounded to a fraction of a pixel, then split into whole pixels and a
            // shift that picks the glyph's picture. With 4 shifts to the pixel, 10.3 would become
            // 41 steps: 10 pixels and shift 1. The pen itself stays unrounded, so errors do not
            // add up along the line.
            const auto [whole, shift] = std::div(std::lround(pen * Atlas::shiftsPerPixel), long{Atlas::shiftsPerPixel});
            const Region& region = atlas_.glyph(glyph, size * density_, static_cast<int>(shift));
            const Vec2 corner = origin + (region.corner + Vec2(whole, 0)) / density_;
            quad(region.texture, {corner, corner + region.size / density_}, region.uv, brush);
        }
        pen += glyph.advance * size * density_;
    }
}

void Painter::quad(const TexturePtr& texture, const Box& box, const Box& uv, const Brush& brush) {
    if (box.isEmpty()) return;
    const Corner corners[] = {{box.min, uv.min},
                              {box.at(anchor::bottomRight), uv.at(anchor::bottomRight)},
                              {box.max, uv.max},
                              {box.at(anchor::topLeft), uv.at(anchor::topLeft)}};
    cutPolygon(texture, corners, brush);
}

void Painter::cutPolygon(const TexturePtr& texture, std::span<const Corner> corners, const Brush& brush) {
    if (brush.cuts.empty()) return polygon(texture, corners, brush);

    std::vector<Corner> kept(corners.begin(), corners.end());
    // Each cut trims what the one before left, so only points inside all of them remain. Every
    // edge gives its first corner if that is inside, and a new corner where it crosses the cut.
    for (const Cut& cut : brush.cuts) {
        const std::vector<Corner> whole = std::exchange(kept, {});
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Corner &a = whole[i], &b = whole[(i + 1) % whole.size()];
            const float depthA = glm::dot(cut.normal, a.position - cut.point);
            const float depthB = glm::dot(cut.normal, b.position - cut.point);
            if (depthA >= 0) kept.push_back(a);
            if ((depthA >= 0) == (depthB >= 0)) continue;
            // The depths lie on different sides of zero here, so their difference is not zero.
            // Depths of 3 and -1 put the new corner at 0.75 of the way from a to b, for position
            // and picture alike.
            const float t = depthA / (depthA - depthB);
            kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    if (kept.size() >= 3) polygon(texture, kept, brush);
}

void Painter::polygon(const TexturePtr& texture, std::span<const Corner> corners, const Brush& brush) {
    const Color color = withAlpha(brush.color, brush.color.a * placed_.alpha);
    const Gradient& gradient = brush.gradient;
    const auto colorAt = [&](Vec2 point) {
        // An empty box would mean a division by zero below.
        if (gradient.from == gradient.to || gradientBox_.isEmpty()) return color * gradient.from;
        const Vec2 share = (point - gradientBox_.min) / gradientBox_.size();
        return color * glm::mix(gradient.from, gradient.to, clamp01(gradient.horizontal ? share.x : 1 - share.y));
    };

    // Must come before any index is added, since a new batch records the current count as its
    // start.
    OverlayBatch& batch = batchFor(texture);
    const auto first = static_cast<std::uint32_t>(overlay_.vertices.size());
    for (const auto& [position, uv] : corners)
        overlay_.vertices.push_back({apply(placed_.toScreen, position), uv, toPixel(colorAt(position))});
    // A fan around the first corner, which needs a convex polygon: four corners give 0, 1, 2 and
    // 0, 2, 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) overlay_.indices.push_back(index);
        batch.indexCount += 3;
    }
}

OverlayBatch& Painter::batchFor(const TexturePtr& texture) {
    const IVec2 min(placed_.clip.min + 0.5f), max = glm::max(IVec2(placed_.clip.max + 0.5f), min);
    auto& batches = overlay_.batches;
    // Only the last batch may be extended. Joining an earlier one with the same texture would draw
    // these triangles beneath what came between.
    if (batches.empty() || batches.back().texture != texture || batches.back().clipMin != min ||
        batches.back().clipMax != max)
        batches.push_back({texture, min, max, static_cast<int>(overlay_.indices.size())});
    return batches.back();
}

}  // namespace qv
