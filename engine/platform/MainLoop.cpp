#include "engine/platform/MainLoop.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/core/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

void BrowserFrame(void* frame) {
    if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void MainLoop::Run(std::function<bool()> frame) {
    // The page keeps calling it for its whole life, so the function is never freed. The browser
    // paces the frames to the display; the call unwinds its callers instead of returning.
    auto* kept = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(BrowserFrame, kept, 0, true);
}

#else

void MainLoop::Run(std::function<bool()> frame) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const uint64_t start = SDL_GetPerformanceCounter();
        if (!frame()) return;
        if (const int fps = Application::targetFrameRate(); fps > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
            const double left = 1.0 / fps - spent;
            if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
}

#endif

}  // namespace Engine
