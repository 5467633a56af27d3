// Paints an atmosphere: the sky that cameras see, and the surroundings that paint mirrors.
#pragma once

#include "engine/render/environment.h"
#include "engine/render/mesh.h"

namespace qv {

/// Everything above the horizon, from back to front. Positions are directions.
Geometry skyGeometry(const Atmosphere& atmosphere);

/// The brightest light that a reflection map holds, where 1 is white.
constexpr float reflectionRange = 9;

/// The light from each direction d, at 0.5 + d.xz / sqrt(8 + 8 d.y), as the square root of its share of the range.
Pixmap reflectionMap(const Atmosphere& atmosphere);

/// A colour as an amount of light.
inline Vec3 toLinear(Color color) {
    return glm::pow(Vec3(color), Vec3(2.2f));
}

}  // namespace qv
