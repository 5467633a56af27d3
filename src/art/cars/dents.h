// Crumples a car's body where it has been hit, and straightens it again.
#pragma once

#include "engine/render/model.h"

namespace qv {

/// Each from 0, whole, to 1, wrecked.
struct DentDepths {
    float front = 0, rear = 0, left = 0, right = 0;

    bool operator==(const DentDepths&) const = default;
};

class Dents : public Component {
public:
    /// `box` is the body's, in the space of this node.
    explicit Dents(const Bounds& box) : box_(box) {}

    /// Makes the meshes of a model, which lies in this node's space, bend with the body.
    void bends(Model& model);
    /// Makes a node, such as a lamp's halo, move with the body.
    void carries(Node& node);

    /// Depths are shown in a few steps, and only a change of step costs anything, so it may be called every frame.
    void show(const DentDepths& depths);
    void undo() { show({}); }

private:
    struct Bent {
        Ref<Model> model;
        std::vector<MeshPtr> whole;  ///< Level by level, part by part.
    };
    struct Carried {
        Ref<Node> node;
        Vec3 place{0};
    };

    Vec3 pushAt(Vec3 point) const;
    MeshPtr dented(const MeshPtr& whole) const;

    Bounds box_;
    DentDepths shown_;
    std::vector<Bent> bent_;
    std::vector<Carried> carried_;
};

}  // namespace qv
