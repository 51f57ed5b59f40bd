#pragma once
// An SDL2 window with an OpenGL 3.3 core context; frames are rendered offscreen and blitted onto it.
//
//   auto window = Engine::Window::Create({.width = 405, .height = 720});
//   window->Present(frame);
// Only the windowed game creates one; headless runs never touch SDL video.
#include <memory>
#include <string>

#include "engine/render/GraphicsContext.h"

struct SDL_Window;

namespace Engine {

class Window : public GraphicsContext {
public:
    /// How to open the window.
    struct Settings {
        std::string title = {};  ///< window caption; empty: Application::productName()
        int width = 405;         ///< logical width (portrait 9:16 by default)
        int height = 720;        ///< logical height
        bool vsync = true;       ///< wait for the display between frames
    };

    /// Opens the window; nullptr (with an error line naming SDL's reason) when there is no display.
    static std::unique_ptr<Window> Create(const Settings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void MakeCurrent() override;
    Vector2 DrawableSize() const override;
    void Present(const RenderTarget& frame) override;
    /// Logical (point) size of the window.
    Vector2 Size() const;
    /// Dots per inch of the display the window is on (96 when SDL cannot tell).
    float Dpi() const;
    /// The SDL window, for the platform's event handling.
    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
