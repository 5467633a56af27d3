/*
 * Makes the meshes of one checkpoint gate and the list of opponent materials. A gate is a single
 * Model that holds opaque posts and a blended veil, so hiding the gate's node hides both.
 */
#include "scenes/driving/race_dressing.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace qv {

void buildGate(Node& gate, float width, Color color) {
    const float half = width / 2 - 0.3f;
    MeshBuilder veil;
    // For a road 10 m wide, half is 4.7, so the veil runs from -4.7 to 4.7 and ends at the axes of
    // the posts.
    veil.color(color).quad({-half, 0, 0}, {-half, gateHeight, 0}, {half, gateHeight, 0}, {half, 0, 0});
    // The corners at y = 0 get alpha 96 and those at 5.2 get 0; the fade between them comes from
    // interpolation across the quad.
    for (Vertex& corner : veil.geometry().vertices) corner.color.a = corner.position.y > 0 ? 0 : 96;
    MeshBuilder posts;
    // The foot goes half a metre below the gate's origin, so ground that dips a little shows no
    // gap. One post is modelled, and mirrorX() supplies the other.
    posts.color(color).cylinder({half, -0.5f, 0}, {half, gateHeight, 0}, 0.16f, 6);
    posts.color(Color(1)).sphere({half, gateHeight, 0}, Vec3(0.34f), 6);

    auto& model = gate.add<Model>(posts.mirrorX().build(), materials::unlit());
    model.add(veil.build(), materials::make({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true}));
    model.castsShadow = false;
}

std::vector<Material> opponentPaints() {
    std::vector<Material> paints;
    for (const auto paint :
         {0xd92b2b, 0xf07f1a, 0xf5cd1f, 0x58b531, 0x12a89b, 0x2f8fe8, 0x233fb0, 0x7b3fd1, 0xe2489a, 0xeceff2, 0x23262c})
        paints.push_back(*materials::paint(rgb(paint)));
    return paints;
}

}  // namespace qv
