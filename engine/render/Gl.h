#pragma once
// The one place that includes the OpenGL 3.3 core declarations (linked straight from glvnd's libOpenGL).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
