#pragma once

// OpenGL 2.1 with framebuffer objects, all of which the system's library exports by name.
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
