/*
 * Opens an OpenGL 3.3 core context that has no window and ties its lifetime to one object. Create
 * goes through display, config, API and context in that order, and a step that fails logs an error
 * and yields nullptr. There is no surface behind the context, so the size is only a pair of stored
 * numbers that DrawableSize hands back, and drawing has to go into a RenderTarget, which is also
 * where the finished pixels stay.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace Engine {

namespace {

// Returns a null pointer so that Create can log and leave in one statement. The code is printed in
// hexadecimal as the EGL headers list it: 12293 becomes 0x3005.
std::unique_ptr<OffscreenContext> Fail(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    Log::Error(std::string("OffscreenContext: ") + step + " failed (EGL error " + code + ")");
    return nullptr;
}

}  // namespace

// Needs a current context: without one glGetString gives null, which becomes "none" here so
// callers can print the result unchecked. The string belongs to the driver and must not be freed.
const char* GraphicsContext::RendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "none";
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
#ifdef __EMSCRIPTEN__
    // A page has no surfaceless display: its canvas is the one WebGL context.
    (void)width;
    (void)height;
    return Fail("an offscreen context in the browser");
#else
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return Fail("eglGetPlatformDisplay (surfaceless)");
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) == EGL_FALSE) return Fail("eglInitialize");
    // The surfaceless platform offers pbuffer configs only; the default window bit finds none.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (eglChooseConfig(display, configAttributes, &config, 1, &configCount) == EGL_FALSE ||
        configCount == 0) {
        eglTerminate(display);
        return Fail("eglChooseConfig");
    }
    // EGL starts each thread on OpenGL ES, so desktop OpenGL has to be chosen before
    // eglCreateContext, which makes a context for the bound API.
    eglBindAPI(EGL_OPENGL_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return Fail("eglCreateContext (OpenGL 3.3 core)");
    }
    // The constructor is private, out of reach of std::make_unique. Once the handles are stored,
    // the destructor is what frees them.
    std::unique_ptr<OffscreenContext> result(new OffscreenContext());
    result->_display = display;
    result->_context = context;
    result->_width = width;
    result->_height = height;
    result->MakeCurrent();
    return result;
#endif
}

OffscreenContext::~OffscreenContext() {
    // A context that is still current is only marked for deletion, so it is released from the
    // thread first; the display goes last because the context belongs to it.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglTerminate(_display);
}

void OffscreenContext::MakeCurrent() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

Vector2 OffscreenContext::DrawableSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void OffscreenContext::Present(const RenderTarget&) {
    // With no buffer swap to push the commands out, the flush submits them; it does not wait for
    // them to finish.
    glFlush();
}

}  // namespace Engine
