/*
 * Gathers the models of a node tree into a Picture and frames them with a camera of its own.
 * collect() walks the tree and records meshes, material copies and placements; aim() then sets the
 * view and projection from those pieces. The result no longer refers to the nodes.
 */
#include "engine/render/picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float frameFill = 0.94f;  ///< Share of the picture that the subject spans.

// `matrix` leads from the node's space to the subject's. The first call passes the identity, so
// the subject's own pose plays no part, nor does whether it is shown, which is checked for
// children only.
void collect(const Node& node, const Mat4& matrix, std::vector<Picture::Piece>& pieces) {
    for (const auto& component : node.components()) {
        const auto* model = dynamic_cast<const Model*>(component.get());
        if (!model || !model->isEnabled() || model->levels.empty() || !(model->layers & mainLayer)) continue;
        for (const ModelCopy& copy : model->copies)
            for (const ModelPart& part : model->levels.front().parts) {
                // The material is copied by value, so the tint below does not reach the model's
                // shared one.
                pieces.push_back({part.mesh, *part.material, matrix * copy.placement});
                pieces.back().material.color *= copy.tint;
            }
    }
    for (const Node& child : node.children())
        if (child.isShown()) collect(child, matrix * placement(child.pose(), child.scale()), pieces);
}

/// Glows and painted shadows do not count toward the subject's size.
bool isSolid(const Picture::Piece& piece) {
    // Relies on the order of Blend's values: those up to CutOut count as solid.
    return piece.material.blend <= Blend::CutOut || piece.material.shading == Shading::Paint;
}

void aim(Picture& picture, const PictureOptions& options) {
    auto solids = picture.pieces | std::views::filter(isSolid);
    Bounds whole;
    for (const auto& piece : solids) whole.include(piece.mesh->bounds().transformed(piece.placement));
    const float radius = whole.isEmpty() ? 0 : glm::length(whole.size()) / 2;
    // With nothing solid to measure, the matrices stay at identity instead of being divided by
    // zero.
    if (radius == 0) return;

    // At this distance the sphere around the bounds just touches the cone of view. For 22 degrees
    // that is about 5.24 radii, with the near plane at 2.12 and the far one at 7.24, so every
    // solid vertex lies in front of the camera.
    const float angle = glm::radians(options.fieldOfView), distance = radius / std::sin(angle / 2);
    const Vec3 outward = glm::normalize(options.seenFrom);
    const Vec2 size(picture.size());
    picture.view = glm::inverse(placement({whole.centre() + outward * distance, facing(-outward)}));
    picture.projection = glm::perspective(angle, size.x / size.y, (distance - radius) / 2, distance + 2 * radius);

    Bounds seen;
    for (const auto& piece : solids) {
        const Mat4 toClip = picture.projection * picture.view * piece.placement;
        for (const Vertex& vertex : piece.mesh->geometry().vertices) {
            const Vec4 clip = toClip * Vec4(vertex.position, 1);
            seen.include(Vec3(clip) / clip.w);
        }
    }
    // The screen spans 2 units, so the longer side is made to fill 1.88. If the subject is seen
    // 1.2 wide and 0.8 high, zoom is about 1.57.
    const float zoom = 2 * frameFill / std::max(seen.size().x, seen.size().y);
    // Applied after the projection, this shifts and enlarges the flat image without changing
    // perspective or depth.
    picture.projection = placement({Vec3(Vec2(seen.centre()) * -zoom, 0)}, {zoom, zoom, 1}) * picture.projection;
}

}  // namespace

TexturePtr pictureOf(const Node& subject, const PictureOptions& options) {
    auto picture = std::make_shared<Picture>(options.size);
    collect(subject, Mat4(1), picture->pieces);
    aim(*picture, options);
    return picture;
}

TexturePtr pictureOf(const Template& subject, const PictureOptions& options) {
    Node& backstage = world().root().addChild("backstage");
    backstage.hide();
    TexturePtr picture = pictureOf(backstage.spawn(subject), options);
    // The node can go at once, because the picture shares the meshes and holds its own materials
    // and placements.
    backstage.destroy();
    return picture;
}

}  // namespace qv
