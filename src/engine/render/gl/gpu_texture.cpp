/*
 * Brings a texture's GPU copy up to date as it is bound: storage on the first bind, then the span
 * of rows marked as changed, then the filter. allocate() marks all rows as changed, so it must run
 * before that span is taken and cleared.
 */
#include "engine/render/gl/gpu_texture.h"

#include <utility>

namespace qv {

GpuTexture& GpuTexture::bind(const Texture& texture, bool fine) {
    GpuTexture& copy = gl::copyIn<GpuTexture>(texture.gpu_);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!copy.filter_) copy.allocate(texture);

    const int top = std::exchange(texture.changedTop_, 0), bottom = std::exchange(texture.changedBottom_, 0);
    if (top < bottom) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.size_.x, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.pixels_.at(0, top));
        if (texture.options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }

    const GLint filter = !texture.options_.mipmaps ? GL_LINEAR
                         : fine                    ? GL_LINEAR_MIPMAP_LINEAR
                                                   : GL_LINEAR_MIPMAP_NEAREST;
    // On the first bind filter_ is still 0, so a filter is set, which matters because OpenGL's
    // default expects mipmaps.
    if (std::exchange(copy.filter_, filter) != filter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return copy;
}

void GpuTexture::allocate(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size_.x, texture.size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, texture.options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    texture.changedTop_ = 0;
    texture.changedBottom_ = texture.pixels_.size().y;
}

}  // namespace qv
