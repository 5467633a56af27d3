/*
 * Turns a share of time into progress by a formula for each curve; the back curves share one
 * cubic, mirrored as 1 - f(1 - t) for the way out.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace qv {
namespace {

constexpr float overshoot = 1.70158f;  // Goes a tenth beyond the target.

float inBack(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

/// A fall and three bounces, each a quarter as high as the one before.
float outBounce(float t) {
    struct Arc {
        float end, peak, height;
    };
    // The arcs meet at a height of 1 where x is 1, 2 and 2.5. A `t` of 0.5 gives x = 1.375, in the
    // second arc: 0.75 + 0.0156, about 0.766.
    const float x = t * 2.75f;
    for (const Arc arc : {Arc{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}})
        if (x < arc.end) return 1 - arc.height + (x - arc.peak) * (x - arc.peak);
    return 1;
}

}  // namespace

float eased(Ease ease, float t) {
    // Exact ends matter: a change writes its very target only at a progress of exactly 1.
    if (t <= 0 || t >= 1) return clamp01(t);
    const bool early = t < 0.5f;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return early ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InBack: return inBack(t, overshoot);
        case Ease::OutBack: return 1 - inBack(1 - t, overshoot);
        case Ease::InOutBack: {
            // Each half is the cubic at double speed and half height.
            const float half = inBack(early ? 2 * t : 2 - 2 * t, overshoot * 1.525f) / 2;
            return early ? half : 1 - half;
        }
        case Ease::OutBounce: return outBounce(t);
        case Ease::OutQuart: return 1 - (1 - t) * (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace qv
