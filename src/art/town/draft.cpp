/*
 * Gathers a prop's geometry and collider in a `Draft` and joins them into a `Prop`, and draws the
 * plain shapes that props are built from. Props put in by `include` keep their own near and far
 * meshes until `finish` adds `body` to both and `detail` to the near one.
 */
#include "art/town/draft.h"

namespace qv::town {
namespace {

void appendAt(MeshBuilder& mesh, const std::vector<ModelPart>& parts, const Pose& pose) {
    const auto placed = mesh.at(placement(pose));
    for (const ModelPart& part : parts) mesh.append(part.mesh->geometry());
}

}  // namespace

void Draft::include(const Prop& prop, Vec3 position, float heading) {
    const Pose pose{position, fromEuler({0, heading, 0})};
    appendAt(includedNear_, prop.near, pose);
    appendAt(includedFar_, prop.far, pose);
    collider.add(prop.collider, pose);
}

Prop Draft::finish() const {
    // Works on copies, so the draft is left as it was and can be finished again.
    MeshBuilder near = includedNear_, far = includedFar_;
    near.append(detail.geometry()).append(body.geometry());
    far.append(body.geometry());
    Prop prop{.near = {{near.build(), material()}}, .collider = collider};
    if (!far.isEmpty()) prop.far = {{far.build(), material()}};
    return prop;
}

void panel(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    const Vec3 left{size.x / 2, 0, 0}, up{0, size.y, 0};
    mesh.quad(foot + left, foot + left + up, foot - left + up, foot - left);
}

void panels(MeshBuilder& mesh, Vec3 foot, Vec2 size, float pitch) {
    // A 14 m wall with a pitch of 5.5 m comes to 2.55, so it gets three panels of 4.67 m. A wall
    // much narrower than the pitch still gets one.
    const int count = pitch > 0 ? std::max(1, static_cast<int>(std::lround(size.x / pitch))) : 1;
    const float width = size.x / count;
    for (int i = 0; i < count; ++i) panel(mesh, foot + Vec3((i + 0.5f) * width - size.x / 2, 0, 0), {width, size.y});
}

void walls(MeshBuilder& mesh, Vec3 foot, Vec3 size, float pitch) {
    eachWall(mesh, foot, {size.x, size.z}, [&](int, float width) { panels(mesh, Vec3(0), {width, size.y}, pitch); });
}

void block(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    walls(mesh, foot, size);
    mesh.floor(foot + Vec3(0, size.y, 0), {size.x, size.z});
}

void post(MeshBuilder& mesh, Vec3 foot, float radius, float height, int sides) {
    const auto placed = mesh.at(foot);
    mesh.lathe({{radius, 0}, {radius * 0.75f, height}}, sides, crease::smooth);
}

}  // namespace qv::town
