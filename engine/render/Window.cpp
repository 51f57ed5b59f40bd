/*
 * Opens an SDL window with an OpenGL context, shows finished offscreen frames on it and reports
 * its size and DPI. Create starts SDL video, sets the context attributes, then makes the window
 * and its context; if one of the video, window or context steps fails it logs SDL's reason and
 * returns nullptr. Present then blits a frame and swaps buffers, which needs this window's context
 * to be current.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

std::unique_ptr<Window> Window::Create(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // OpenGL ES 3.0 is WebGL 2 on the page's canvas. The canvas only receives the finished frame (a
    // blit), so it has no depth buffer, which the browser would otherwise clear after every frame.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL reads the GL attributes while creating the window and context, so they all have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<Window> window(new Window());
    const std::string& title = settings.title.empty() ? Application::productName() : settings.title;
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window == nullptr) {
        Log::Error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    // Returning from here destroys the partly built object, whose destructor releases the SDL
    // window and the video subsystem.
    if (window->_context == nullptr) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;
    }
    // The interval applies to the current context, and SDL_GL_CreateContext has just made the new
    // one current.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return window;
}

Window::~Window() {
    // The context is deleted while the window it was made for still exists.
    if (_context != nullptr) SDL_GL_DeleteContext(_context);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

Vector2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // A negative display index, a failed query and a non-positive result all fall back to 96, so
    // callers can divide by the DPI.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) return 96.0f;
    return dpi;
}

void Window::Present(const RenderTarget& frame) {
    // Asked again for each frame, so a resize takes effect at once. The blit needs pixels, not
    // points: at a display scale of 2, a 405 by 720 window is 810 by 1440 here.
    const Vector2 size = DrawableSize();
    frame.BlitToScreen(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_GL_SwapWindow(_window);
}

}  // namespace Engine
