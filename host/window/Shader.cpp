/*
 * Builds a GL program from source strings by compiling and attaching one stage after another and
 * then linking. A stage that does not compile ends the build with an exception that carries the
 * driver's message.
 */
#include "host/window/Shader.h"

#include <string>

#include "host/driver/HostError.h"

namespace host {
namespace {

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // At most 511 characters and a zero fit, so a longer log is cut.
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw HostError(std::string("OpenGL refuses a shader: ") + message);
    }
    glAttachShader(program, shader);
}

}  // namespace

GLuint BuildProgram(const char* fragmentSource, const char* vertexSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertexSource) Attach(program, GL_VERTEX_SHADER, vertexSource);
    glLinkProgram(program);
    return program;
}

}  // namespace host
