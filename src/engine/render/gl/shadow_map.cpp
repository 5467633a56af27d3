#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/surface_shaders.h"

namespace qv::gl {

ShadowMap::ShadowMap(int side) : side_(side) {
    // The map stays on its own unit for as long as it exists.
    glActiveTexture(GL_TEXTURE0 + shadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + surfaceUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

Mat4 ShadowMap::worldToClip(Vec3 centre, float width, Vec3 toSun) const {
    const Mat4 view =
        glm::mat4_cast(glm::inverse(facing(-toSun, std::abs(toSun.y) < 0.99f ? axis::up : axis::forward)));
    const float texel = width / static_cast<float>(side_), half = width / 2;
    const Vec3 middle = glm::round(Vec3(view * Vec4(centre, 1)) / texel) * texel;
    // Deep enough for a tower that stands up-sun of the patch, and for the ground under a low sun.
    const float depth = 2 * width;
    return glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half, middle.z - depth,
                      middle.z + depth) *
           view;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, side_, side_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace qv::gl
