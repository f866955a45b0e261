#pragma once

#include "host/window/Gl.h"

namespace host {

/// Compiles and links a program; without a vertex shader the fixed pipeline takes its place. Throws HostError.
GLuint BuildProgram(const char* fragmentSource, const char* vertexSource = nullptr);

}  // namespace host
