/*
 * Measures a prop by its near form and builds props that need no material but the shared one.
 */
#include "art/scenery/prop.h"

namespace qv {

Bounds Prop::bounds() const {
    Bounds all;
    for (const ModelPart& part : near) all.include(part.mesh->bounds());
    return all;
}

const MaterialPtr& plainMaterial() {
    static const MaterialPtr material = materials::lit();
    return material;
}

Prop plainProp(const MeshBuilder& near, const MeshBuilder& far, Shape collider) {
    Prop prop{.near = {{near.build(), plainMaterial()}}, .collider = std::move(collider)};
    // An empty `far` gives no part at all, which addModel takes as having no far level.
    if (!far.isEmpty()) prop.far = {{far.build(), plainMaterial()}};
    return prop;
}

}  // namespace qv
