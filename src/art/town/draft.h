// A prop in the making, and the shapes that the town's props are put together from.
#pragma once

#include "art/scenery/prop.h"
#include "art/town/atlas.h"
#include "art/town/palette.h"

namespace qv::town {

struct Draft {
    MeshBuilder body;    ///< Seen from any distance.
    MeshBuilder detail;  ///< Seen only from nearby.
    Shape collider;

    /// Adds a box to the collider. `foot` is the middle of its underside.
    void solid(Vec3 foot, Vec3 size) { collider.add(Shape::box(size, foot + Vec3(0, size.y / 2, 0))); }
    /// Adds another prop of the town, turned `heading` degrees to the right.
    void include(const Prop& prop, Vec3 position, float heading = 0);
    Prop finish() const;

private:
    MeshBuilder includedNear_, includedFar_;
};

/// An upright rectangle that faces +Z. `foot` is the middle of its lower edge.
void panel(MeshBuilder& mesh, Vec3 foot, Vec2 size);
/// As many panels side by side as come closest to `pitch` metres each.
void panels(MeshBuilder& mesh, Vec3 foot, Vec2 size, float pitch);
/// Four walls of such panels; of one each without a `pitch`.
void walls(MeshBuilder& mesh, Vec3 foot, Vec3 size, float pitch = 0);
/// Four walls and a top.
void block(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// An upright pole without ends.
void post(MeshBuilder& mesh, Vec3 foot, float radius, float height, int sides = 4);

/// Calls `draw(side, width)` for the front, +X, back and -X walls of a box, each placed on the origin, facing +Z.
void eachWall(MeshBuilder& mesh, Vec3 foot, Vec2 plan, const auto& draw) {
    const auto centred = mesh.at(foot);
    for (int side = 0; side < 4; ++side) {
        const auto turned = mesh.at(Vec3(0), {0, 90.f * side, 0});
        const auto out = mesh.at({0, 0, plan[1 - side % 2] / 2});
        draw(side, plan[side % 2]);
    }
}

}  // namespace qv::town
