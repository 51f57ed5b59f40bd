#pragma once
// The one place that includes the OpenGL declarations: the 3.3 core ones (linked straight from
// glvnd's libOpenGL), or OpenGL ES 3.0 for WebGL 2 in the web build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
