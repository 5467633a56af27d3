// Draws meshes at its node: once, or as many copies. Each copy is culled and given its level of detail by itself, and
// all that show the same mesh, from whatever models, are drawn in one call.
#pragma once

#include "engine/core/node.h"
#include "engine/render/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace qv {

struct ModelPart {
    MeshPtr mesh;
    MaterialPtr material;
};

struct DetailLevel {
    std::vector<ModelPart> parts;
    /// Metres from the camera to the nearest point of the model's bounds, up to which this level is drawn.
    float reach = std::numeric_limits<float>::infinity();
};

struct ModelCopy {
    Mat4 placement{1};  ///< Relative to the node.
    Color tint{1};
};

class Model : public Listed<Model> {
public:
    Model() = default;
    Model(MeshPtr mesh, MaterialPtr material) { add(std::move(mesh), std::move(material)); }
    explicit Model(std::vector<DetailLevel> levels) : levels(std::move(levels)) {}

    /// Adds a part to the last level.
    Model& add(MeshPtr mesh, MaterialPtr material) {
        if (levels.empty()) levels.emplace_back();
        levels.back().parts.push_back({std::move(mesh), std::move(material)});
        return *this;
    }
    /// Of one copy, in its own space.
    Bounds bounds() const {
        Bounds all;
        for (const DetailLevel& level : levels)
            for (const ModelPart& part : level.parts) all.include(part.mesh->bounds());
        return all;
    }

    std::vector<DetailLevel> levels;             ///< The finest first. Beyond the reach of the last, nothing is drawn.
    std::vector<ModelCopy> copies{ModelCopy{}};  ///< Replace the one at the node with a forest's trees.
    Layers layers = mainLayer;
    bool castsShadow = true;  ///< Switch it off for the ground: a caster's triangles are drawn twice.
    bool receivesShadow = true;
    MeshPtr shadowMesh;  ///< Casts the shadow in place of all the parts: coarser, and lying just inside them.
};

}  // namespace qv
