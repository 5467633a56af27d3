// The geometry behind MeshBuilder: filling outlines and skinning rows of points.
#pragma once

#include "engine/render/mesh_builder.h"

namespace qv {

/// Of length 1; up, for a vector without a length.
Vec3 directionOf(Vec3 vector);
/// Points out of the front of an outline, and is twice as long as its area.
Vec3 areaVector(const std::vector<Vec3>& outline);
/// About the Y axis, clockwise as seen from below.
std::vector<Vec3> circle(float radius, float height, int sides);

/// Texture coordinates span 0..1 in both.
Geometry filledOutline(const std::vector<Vec3>& outline);
Geometry loftedSurface(const MeshBuilder::Rows& rows, const LoftOptions& options, Pixel color);

}  // namespace qv
