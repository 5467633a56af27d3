// Triangles that can be drawn. A mesh needs no graphics context until it first is.
//
// The front of a triangle is the side from which its corners run CLOCKWISE: cross(b - a, c - a) points out of it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/pixmap.h"

namespace qv {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255};  ///< Multiplies the material's.
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three a triangle.

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class Mesh {
public:
    explicit Mesh(Geometry geometry = {}) : geometry_(std::move(geometry)) {}

    const Geometry& geometry() const { return geometry_; }
    /// For a mesh that changes; call it anew for each change. It costs nothing until the mesh is next drawn.
    Geometry& edit() {
        ++version_;
        bounds_.reset();
        return geometry_;
    }
    const Bounds& bounds() const {
        if (!bounds_) {
            bounds_.emplace();
            for (const Vertex& vertex : geometry_.vertices) bounds_->include(vertex.position);
        }
        return *bounds_;
    }

private:
    friend class GpuMesh;

    Geometry geometry_;
    int version_ = 0;
    mutable std::optional<Bounds> bounds_;
    mutable GpuSlot gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// The matrix that scales, then turns, then moves.
inline Mat4 placement(const Pose& pose, Vec3 scale = Vec3(1)) {
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(pose.position, 1)};
}

}  // namespace qv
