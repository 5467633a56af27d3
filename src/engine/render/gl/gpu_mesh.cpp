/*
 * Keeps a vertex array for a mesh and refills its buffers when the mesh's version differs from the
 * one last uploaded; the starting -1 makes the first bind upload.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <utility>

#include "engine/render/gl/buffers.h"

namespace qv {

void GpuMesh::bind(const Mesh& mesh) {
    GpuMesh& copy = gl::copyIn<GpuMesh>(mesh.gpu_);
    glBindVertexArray(copy.layout_);
    if (std::exchange(copy.version_, mesh.version_) == mesh.version_) return;

    const GLenum usage = mesh.version_ == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    gl::fill(GL_ARRAY_BUFFER, copy.vertices_, mesh.geometry_.vertices, usage);
    // The vertex array must be bound by now, since it records the index buffer's binding.
    gl::fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices_, mesh.geometry_.indices, usage);
    gl::attribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    gl::attribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    gl::attribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    gl::attribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace qv
