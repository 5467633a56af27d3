// A mesh's copy in the graphics context.
#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace qv {

class GpuMesh : public GpuCopy {
public:
    /// Binds the mesh's vertex array, having made it or brought it up to date.
    static void bind(const Mesh& mesh);

private:
    gl::VertexArray layout_;
    gl::Buffer vertices_, indices_;
    int version_ = -1;
};

}  // namespace qv
