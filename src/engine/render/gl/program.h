// A linked pair of shaders.
#pragma once

#include <string>

#include "engine/render/gl/handle.h"

namespace qv::gl {

class Program {
public:
    /// Both stages follow the lines of `shared`, in which PASSED declares what the first hands to the second.
    /// Throws FatalError.
    Program(const std::string& shared, const char* vertex, const char* fragment);

    operator GLuint() const { return name_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    ProgramName name_;
};

}  // namespace qv::gl
