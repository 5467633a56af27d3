/*
 * Keeps marks as a ring of four-cornered pieces in one mesh. Each add() fills the slot at next_,
 * which grows the mesh until it holds mostPieces and from then on overwrites the oldest piece.
 */
#include "vehicle/effects/skid_marks.h"

#include "engine/core/world.h"
#include "engine/render/model.h"

namespace qv {

SkidMarks& SkidMarks::ofScene() {
    return world().scene().getOrAdd<SkidMarks>();
}

SkidMarks::SkidMarks() {
    // A piece of no size, so that the renderer prepares for marks before the first skid.
    add({}, {});
    const MaterialPtr rubber =
        materials::make({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true, .decal = 3});
    auto& model = node().addChild("skidMarks").add<Model>(mesh_, rubber);
    model.castsShadow = model.receivesShadow = false;
}

void SkidMarks::add(const Edge& from, const Edge& to) {
    const auto first = static_cast<std::uint32_t>(4 * next_);
    Geometry& geometry = mesh_->edit();
    // True only while the ring grows. After 700 pieces next_ is back at 0, and corners are
    // overwritten under unchanged indices.
    if (next_ == pieceCount()) {
        geometry.vertices.resize(first + 4);
        geometry.indices.insert(geometry.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    // Taken after the resize, which may move the vertices.
    Vertex* corner = &geometry.vertices[first];
    for (const Edge* edge : {&from, &to})
        for (Vec3 end : {edge->left, edge->right}) *corner++ = {.position = end, .color = toPixel(edge->color)};
    next_ = (next_ + 1) % mostPieces;
}

}  // namespace qv
