// Small helpers for low-poly scenery.
#pragma once

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace qv {

/// The colour, darker below 1 and lighter above.
inline Color shade(Color color, float brightness) {
    return {Vec3(color) * brightness, color.a};
}

/// A faceted lathe whose points stray by `roughness`, a share of their radius, coloured from `low` up to `high`.
void roughLathe(MeshBuilder& mesh, Random& random, const std::vector<Vec2>& profile, int sides, float roughness,
                Color low, Color high);
/// A rough ball of four triangles for each of its sides.
void lump(MeshBuilder& mesh, Random& random, Vec3 centre, Vec3 radii, int sides, Color low, Color high);
/// A triangle that is seen from either side.
void bothSides(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c);
/// An upright rectangle that faces +Z. `foot` is the middle of its lower edge.
void signFace(MeshBuilder& mesh, Vec3 foot, Vec2 size);
/// A box that stands on `foot`, without an underside.
void pillar(MeshBuilder& mesh, Vec3 foot, Vec3 size);

}  // namespace qv
