/*
 * Makes repeatable noise by hashing grid cells into seeds, blending the corners of a cell and
 * summing three such layers.
 */
#include "art/scenery/noise.h"

#include "engine/core/random.h"

namespace qv {

float cellNoise(IVec2 cell, int seed) {
    const auto wide = [](int value) { return static_cast<std::uint64_t>(value); };
    // Unsigned 64-bit products wrap in a defined way, also for negative cells.
    return Random(wide(cell.x) * 73856093 + wide(cell.y) * 19349663 + wide(seed) * 83492791).between(-1, 1);
}

float smoothNoise(Vec2 point, int seed, int period) {
    const IVec2 first(glm::floor(point));
    const Vec2 share = glm::smoothstep(0.f, 1.f, point - Vec2(first));
    const auto corner = [&](int x, int y) {
        const IVec2 cell = first + IVec2(x, y);
        // A C++ remainder can be negative: with a period of 4, cell -1 gives -1, and then 3.
        return cellNoise(period > 0 ? (cell % period + period) % period : cell, seed);
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x), glm::mix(corner(0, 1), corner(1, 1), share.x),
                    share.y);
}

float layeredNoise(Vec2 point, int seed, int period) {
    // Frequency and period double together, so all layers repeat over the same distance.
    return 0.75f * smoothNoise(point, seed, period) + 0.35f * smoothNoise(point * 2.f, seed + 1, period * 2) +
           0.15f * smoothNoise(point * 4.f, seed + 2, period * 4);
}

}  // namespace qv
