// The marks that all tyres have left in a scene, as one mesh. When it is full, the oldest make way.
#pragma once

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace qv {

class SkidMarks : public Component {
public:
    static constexpr int mostPieces = 700;

    /// A line across a mark.
    struct Edge {
        Vec3 left{0}, right{0};
        Color color{0};
    };

    /// The running scene's, which is made when first asked for.
    static SkidMarks& ofScene();

    SkidMarks();

    void add(const Edge& from, const Edge& to);
    int pieceCount() const { return mesh_->geometry().triangleCount() / 2; }

private:
    MeshPtr mesh_ = std::make_shared<Mesh>();
    int next_ = 0;
};

}  // namespace qv
