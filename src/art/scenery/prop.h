// A piece of scenery that is made once and put in many places. It stands on its origin, with its front toward +Z.
#pragma once

#include "engine/physics/shape.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace qv {

struct Prop {
    std::vector<ModelPart> near;
    std::vector<ModelPart> far;  ///< The same with fewer triangles. Without any, the prop is seen only from nearby.
    Shape collider;

    Bounds bounds() const;
};

/// The matt white material of all scenery that has only vertex colours. What shares a material shares a draw call.
const MaterialPtr& plainMaterial();

/// A prop of vertex colours alone.
Prop plainProp(const MeshBuilder& near, const MeshBuilder& far = {}, Shape collider = {});

}  // namespace qv
