/*
 * Builds framebuffers around a texture so that it can be drawn into between begin() and end(). A
 * smooth canvas draws into multisampled storage, which end() resolves into the texture; otherwise
 * drawing goes straight there.
 */
#include "engine/render/gl/canvas.h"

#include "engine/core/error.h"

namespace qv::gl {
namespace {

constexpr int smoothSamples = 4;  ///< The most that every OpenGL ES 3 device has.

}  // namespace

Canvas::Canvas(const TextureName& texture, IVec2 size, bool smooth) : size_(size) {
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, smooth ? smoothSamples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples_.emplace().framebuffer);
        attach(samples_->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to whichever framebuffer is bound: the multisampled one if smooth, else the texture's.
    // Its sample count must match the colour's, or the framebuffer is incomplete.
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("The graphics driver cannot draw a picture of {}x{} pixels.", size.x, size.y);
}

void Canvas::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ ? samples_->framebuffer : framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Canvas::end() const {
    if (samples_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        // Resolves the samples into the texture. Depth is not copied, and both rectangles are
        // equal because a multisampled source cannot be scaled.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace qv::gl
