/*
 * Paints one repeating picture of the road, from barrier to barrier across and one texture length
 * along. Each pixel's distance from the middle decides whether it shows asphalt with its lines or
 * the verge, and a shared noise roughens both. The two halves mirror each other in layout, and
 * widths are taken from the start line's station for the whole lap.
 */
#include "art/circuits/road_texture.h"

#include "art/scenery/noise.h"
#include "art/scenery/shapes.h"

namespace qv {
namespace {

// Few rows: seen at a slant, the side with more detail would choose a blurred level for both.
constexpr IVec2 size{1024, 64};
constexpr Color asphalt = rgb(0x626368), whitePaint = rgb(0xeeece4), yellowPaint = rgb(0xf0c238);

/// `across` is in metres from the middle, and `along` 0..1.
Color asphaltAt(const CircuitPlan& plan, float across, float along, float grain) {
    const float halfWidth = plan.line[0].halfWidth;
    const int lanes = plan.setting == Setting::City ? 4 : 2;
    const float laneWidth = 2 * (halfWidth - 0.5f) / lanes;
    const float fromLine = std::abs(across - std::round(across / laneWidth) * laneWidth);
    // Brightest on the lines and in the middle of a lane, darkest a quarter of a lane from each
    // line, which makes two worn tracks per lane.
    const float wear = std::cos(fromLine / laneWidth * 4 * pi);
    const Color bare = shade(asphalt, 1 + 0.04f * wear + 0.06f * grain);
    if (fromLine > 0.11f) return bare;
    // The edge line is settled before the test of `along`, so it stays solid while the inner lines
    // become dashes.
    if (across > halfWidth - 1) return whitePaint;
    if (along > 0.4f) return bare;
    return across < 1 && plan.setting != Setting::City ? yellowPaint : whitePaint;
}

/// `outward` is 0..1 from the asphalt to the barrier.
Color vergeAt(const CircuitPlan& plan, float outward, IVec2 pixel, float grain) {
    using enum RoadPlan::Verge;
    if (plan.road.verge == Paving) {
        // Bands of 8 rows make 8 in the picture's 64. As that number is even, light and dark still
        // alternate where the picture repeats.
        if (outward < 0.14f) return pixel.y / 8 % 2 ? rgb(0x2c2e33) : whitePaint;
        const IVec2 slab(outward * 3.5f + 0.5f, pixel.y / 8);
        return shade((slab.x + slab.y) % 2 ? rgb(0xbdb09c) : rgb(0xb0a08c), 1 + 0.03f * grain);
    }
    const Color gravel = plan.road.verge == Snow ? rgb(0xa8aeb8) : rgb(0xa39479);
    const Color cover = glm::mix(plan.land.ground, plan.land.patches, clamp01(0.4f + grain * 0.6f));
    return shade(glm::mix(gravel, cover, glm::smoothstep(0.1f, 0.3f, outward + grain * 0.14f)), 1 + 0.04f * grain);
}

}  // namespace

TexturePtr roadTexture(const CircuitPlan& plan) {
    Pixmap picture(size);
    constexpr float asphaltShare = 1 - 2 * roadTextureVerge;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const float outward = std::abs((x + 0.5f) / size.x * 2 - 1) / asphaltShare;
            const float grain =
                0.6f * smoothNoise(Vec2(x / 24.f, y / 4.f), 1, size.y / 4) + 0.5f * cellNoise({x / 3, y});
            // `outward` is 1 at the asphalt's edge, and the verge's share is scaled to reach 1 at
            // the barrier. With verges of a quarter each, the picture's edge has `outward` 2, and
            // (2 - 1) * 0.5 / 0.5 is 1.
            picture.at(x, y) = toPixel(
                outward < 1 ? asphaltAt(plan, outward * plan.line[0].halfWidth, (y + 0.5f) / size.y, grain)
                            : vergeAt(plan, (outward - 1) * asphaltShare / (2 * roadTextureVerge), {x, y}, grain));
        }
    return std::make_shared<Texture>(std::move(picture), TextureOptions{.repeat = true, .mipmaps = true});
}

}  // namespace qv
