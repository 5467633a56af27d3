// The right half of a smooth surface, as convex facets that can be cut along any stencil. Pieces keep the shading of
// the whole, so that a window, a lamp or a door seam fits the body exactly at every level of detail.
#pragma once

#include <optional>
#include <utility>

#include "art/cars/stencil.h"
#include "engine/render/mesh_builder.h"

namespace qv {

struct SkinPoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 blank{0};          ///< Where the point was on the box that the skin was bent from.
    Vec3 outward{0, 1, 0};  ///< Like the normal, but the same on both sides of a crease.
};

/// Clockwise, seen from outside.
using Facet = std::vector<SkinPoint>;
/// A piece's border runs clockwise round it.
using SkinEdge = std::pair<SkinPoint, SkinPoint>;

struct Skin {
    std::vector<Facet> facets;

    /// A copy of what lies in the stencil and is not turned away from its viewer.
    Skin within(const Stencil& stencil) const;
    /// The same, leaving a hole.
    Skin cutOut(const Stencil& stencil);
    /// The edges along which the stencil cut this piece.
    std::vector<SkinEdge> border(const Stencil& stencil) const;
    /// The point that a viewer sees at that place, if any.
    std::optional<SkinPoint> pointAt(CarView view, Vec2 seen) const;

    /// Moved outward.
    Skin lifted(float metres) const;
    Skin moved(Vec3 offset) const;
    Skin insideOut() const;
    void add(const Skin& other);
    void drawInto(MeshBuilder& mesh, Color color) const;
};

/// Both halves, with the vertices that agree made one. Null when there is nothing.
MeshPtr wholeMesh(MeshBuilder rightHalf);
/// With the vertices that agree made one. Null when there is nothing.
MeshPtr weldedMesh(const Geometry& geometry);

}  // namespace qv
