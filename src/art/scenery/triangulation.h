// Joins scattered points of a plane into well-shaped triangles (the Delaunay triangulation).
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace qv {

/// The indices of each triangle's corners, clockwise with Y up. No two of the points may be the same.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& points);

}  // namespace qv
