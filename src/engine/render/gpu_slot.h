// Where a mesh or a texture keeps the copy that the renderer has made of it, so that the copy is freed with its owner.
#pragma once

#include <memory>

namespace qv {

struct GpuCopy {
    virtual ~GpuCopy() = default;
    int context = 0;  ///< Which graphics context it was made in.
};

using GpuSlot = std::unique_ptr<GpuCopy>;

}  // namespace qv
