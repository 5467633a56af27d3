// Filling buffers and describing what is in them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/handle.h"

namespace qv::gl {

/// Leaves the buffer bound.
template <class T>
void fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// An offset into a buffer, which OpenGL takes as a pointer.
inline const void* bytesIn(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): it is what OpenGL asks for.
}

/// Feeds a shader's input from a field of the bound buffer's records. Bytes are read as 0..1.
template <class Record>
void attribute(GLuint location, int components, GLenum type, std::size_t offset, bool perInstance = false) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Record), bytesIn(offset));
    glVertexAttribDivisor(location, perInstance);
}

}  // namespace qv::gl
