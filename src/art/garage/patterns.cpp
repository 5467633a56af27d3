/*
 * Paints the garage pictures in code, some pixel by pixel from a function of position, others with
 * a brush. The fixed pictures are painted at their first use and kept in statics, so their users
 * share one texture; `signboard` makes a new one at every call.
 */
#include "art/garage/patterns.h"

#include "art/town/brush.h"

namespace qv::sets {
namespace {

constexpr Color lapis = rgb(0x17408c), turquoise = rgb(0x25b8b8), ivory = rgb(0xf2e6c8), saffron = rgb(0xeeb030);

TexturePtr textureOf(Pixmap picture, bool repeat) {
    return std::make_shared<Texture>(std::move(picture), TextureOptions{.repeat = repeat, .mipmaps = true});
}

/// `colorAt` takes -1..1 both ways, and is asked twice for each pixel.
TexturePtr painted(IVec2 size, bool repeat, const auto& colorAt) {
    Pixmap picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Averages two points on the pixel's diagonal, which softens the edges between
            // colours.
            const auto sample = [&](float within) { return colorAt((Vec2(x, y) + within) / Vec2(size) * 2.f - 1.f); };
            picture.at(x, y) = toPixel((sample(0.25f) + sample(0.75f)) / 2.f);
        }
    return textureOf(std::move(picture), repeat);
}

/// How far out a point lies, measured in eight-pointed stars.
float starReach(Vec2 point) {
    // The smaller of the reaches of an upright square and one turned by 45 degrees, which joins
    // the two into a star: (0.5, 0) gives 0.35 and (0.5, 0.5) gives 0.5.
    const Vec2 p = glm::abs(point);
    return std::min(std::max(p.x, p.y), (p.x + p.y) * 0.7071f);
}

/// The point within its cell of a grid, -1..1.
Vec2 inCell(Vec2 point, float side) {
    // The 0.5 puts the middle of a cell at the origin, and `fract` keeps this right for negative
    // points.
    return glm::fract(point / side + 0.5f) * 2.f - 1.f;
}

Color rugAt(Vec2 point) {
    constexpr Color madder = rgb(0xa01c22), indigo = rgb(0x18244e);
    // Folds the rug into one quarter. The 1.5 matches its 192 by 288 pixels, so that shapes are
    // not stretched.
    const Vec2 p = glm::abs(point) * Vec2(1, 1.5f);
    const float edge = std::min(1 - p.x, 1.5f - p.y);
    if (edge < 0.04f) return madder;
    if (edge < 0.07f || (edge > 0.25f && edge < 0.29f)) return ivory;
    if (edge < 0.25f) {
        const float flower = starReach(inCell(Vec2(0.84f, 1.34f) - p, 0.21f));
        return flower < 0.2f ? saffron : flower < 0.48f ? madder : flower < 0.56f ? ivory : indigo;
    }
    const auto medallion = [](Vec2 from) {
        return glm::length(from * Vec2(1, 0.72f)) * (1 + 0.07f * std::cos(16 * std::atan2(from.y, from.x)));
    };
    const float reach = std::min(medallion(p), medallion(p - Vec2(0.71f, 1.21f)) + 0.12f);
    constexpr Color bands[] = {saffron, madder, ivory, turquoise, indigo, indigo, ivory};
    // Seven bands of 0.065 make 0.455, so the index stays below 7: a reach of 0.3 gives 4.
    if (reach < 0.455f) return bands[static_cast<int>(reach / 0.065f)];
    const Vec2 sprig = glm::abs(inCell(p, 0.16f));
    return sprig.x + sprig.y < 0.3f ? ivory : std::abs(sprig.x + sprig.y - 1) < 0.1f ? indigo : madder;
}

Color glassAt(Vec2 point) {
    constexpr Color wood = rgb(0x2a160c), ruby = rgb(0xff4a3c), amber = rgb(0xffd04a), green = rgb(0x35d880);
    const Vec2 p = point * Vec2(1, 1.25f), sash = inCell(p, 2 / 3.f);
    if (std::abs(sash.x) > 0.9f || std::abs(p.y + 0.333f) < 0.04f) return wood;
    // Where Y is under -0.333 a pane holds one large star, elsewhere small ones from cells half as
    // wide.
    const float reach = p.y < -0.333f ? starReach(sash) : starReach(inCell(p, 1 / 3.f)) * 0.9f;
    if (std::abs(reach - 0.28f) < 0.045f || std::abs(reach - 0.62f) < 0.05f) return wood;
    const bool middle = std::abs(p.x) < 1 / 3.f;
    return reach < 0.28f ? amber : reach < 0.62f ? (middle ? ruby : rgb(0x3c8cff)) : middle ? green : rgb(0xffe9b8);
}

}  // namespace

const TexturePtr& brickwork() {
    static const TexturePtr picture = [] {
        Pixmap wall({256, 256}, Color(1));
        town::Brush brush(wall, {0, 0, 256, 256});
        Random random(3);
        brush.fill(brush.whole(), rgb(0x7a5a40));
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 4; ++column) {
                const Color clay =
                    shade(glm::mix(rgb(0xd9a468), rgb(0xc27c4c), random.unit()), random.between(0.9f, 1.05f));
                // In odd rows the last brick runs from 224 to 285, past the edge. The second pass,
                // 256 further left, paints the rest of it in the same clay at the other side, so
                // the picture repeats without a seam.
                for (int wrap : {0, -256})
                    brush.fade({column * 64 + row % 2 * 32 + wrap, row * 256 / 12, 61, 18}, clay, shade(clay, 0.92f));
            }
        return textureOf(std::move(wall), true);
    }();
    return picture;
}

const TexturePtr& starTiles() {
    static const TexturePtr picture = painted({128, 128}, true, [](Vec2 p) {
        const float reach = starReach(p), corner = starReach(1.f - glm::abs(p));
        // The quarter stars in the corners join into whole ones where four tiles meet.
        if (corner < 0.16f || reach < 0.14f) return saffron;
        return reach < 0.3f ? lapis : reach < 0.6f ? turquoise : reach < 0.7f ? ivory : lapis;
    });
    return picture;
}

const TexturePtr& floorSlabs() {
    static const TexturePtr picture = painted({256, 256}, true, [](Vec2 p) {
        const Vec2 within = glm::abs(inCell(p + 0.5f, 1));
        if (std::max(within.x, within.y) > 0.985f) return rgb(0xc4c4c4);
        // Four slabs make a picture, and the sign of the product tells the two diagonal pairs
        // apart.
        return shade(Color(1), p.x * p.y > 0 ? 1 : 0.92f);
    });
    return picture;
}

const TexturePtr& rug() {
    static const TexturePtr picture = painted({192, 288}, false, rugAt);
    return picture;
}

const TexturePtr& stainedGlass() {
    static const TexturePtr picture = painted({256, 320}, false, glassAt);
    return picture;
}

TexturePtr signboard(std::string_view words, Color letters, Color ground) {
    Pixmap board({384, 96}, ground);
    town::Brush brush(board, {0, 0, 384, 96});
    brush.fill(brush.whole().grown(-4), letters);
    // Leaves a frame 3 pixels wide in the colour of the letters.
    brush.fill(brush.whole().grown(-7), ground);
    brush.text({16, 6, 352, 80}, words, letters);
    return textureOf(std::move(board), false);
}

}  // namespace qv::sets
