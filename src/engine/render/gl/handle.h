// Ownership of OpenGL objects. Meshes and textures may outlive the context that their copies were made in, so each
// handle remembers its context and frees nothing in another.
#pragma once

#include <GLES3/gl3.h>

#include "engine/render/gpu_slot.h"

namespace qv::gl {

/// Exists for as long as a context does, and gives each its own number.
class ContextLife {
public:
    ContextLife() { current_ = ++count_; }
    ContextLife(const ContextLife&) = delete;
    ~ContextLife() { current_ = 0; }

    /// 0 while there is no context.
    static int current() { return current_; }

private:
    static inline int count_ = 0, current_ = 0;
};

template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(const Handle&) = delete;
    ~Handle() {
        if (context_ == ContextLife::current()) release(1, &name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
    int context_ = ContextLife::current();
};

inline void generateProgram(GLsizei, GLuint* name) {
    *name = glCreateProgram();
}
inline void releaseProgram(GLsizei, const GLuint* name) {
    glDeleteProgram(*name);
}

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using ProgramName = Handle<generateProgram, releaseProgram>;

/// The copy that a slot holds for the present context: a new one, if it held none or that of an earlier context.
template <class Copy>
Copy& copyIn(GpuSlot& slot) {
    if (!slot || slot->context != ContextLife::current()) {
        slot = std::make_unique<Copy>();
        slot->context = ContextLife::current();
    }
    return static_cast<Copy&>(*slot);
}

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace qv::gl
