/*
 * Compiles both stages from a common prologue and the caller's text, links them, and throws with
 * the collected driver logs if linking fails.
 */
#include "engine/render/gl/program.h"

#include <algorithm>

#include "engine/core/error.h"

namespace qv::gl {

Program::Program(const std::string& shared, const char* vertex, const char* fragment) {
    std::string problems;
    char log[512] = "";
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const bool first = stage == GL_VERTEX_SHADER;
        // GLSL wants #version ahead of all else, so a caller's own defines have to travel in
        // `shared`.
        const char* sources[] = {"#version 300 es\nprecision highp float;\n",
                                 first ? "#define PASSED out\n" : "#define PASSED in\n", shared.c_str(),
                                 first ? vertex : fragment};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, std::size(sources), sources, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        problems += log;
        glAttachShader(name_, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(name_);

    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail too, so this one check covers both.
    if (linked) return;
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    problems += log;
    std::ranges::replace(problems, '\n', ' ');
    throw FatalError("The graphics driver refused a shader: {}", problems);
}

}  // namespace qv::gl
