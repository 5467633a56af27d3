// The depth of the scene as the sun sees it, over a patch in front of the camera.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace qv::gl {

class ShadowMap {
public:
    explicit ShadowMap(int side);

    int side() const { return side_; }
    /// The sun's view of a patch `width` metres across. It moves by whole texels, so that shadows' edges keep still.
    Mat4 worldToClip(Vec3 centre, float width, Vec3 toSun) const;
    /// Clears the map and makes it what is drawn into.
    void begin() const;

private:
    int side_;
    TextureName depth_;
    Framebuffer framebuffer_;
};

}  // namespace qv::gl
