#pragma once
// Facts about the display the game draws to: size in pixels and dots per inch.
// The platform layer sets them when the window opens or resizes; tests set them
// directly. Headless runs start as a 1080x1920 portrait phone at 440 dpi.
//
//   Engine::Screen::SetSize(1920, 1080);
//   float inches = dragPixels / Engine::Screen::dpi();

namespace Engine {

class Screen {
public:
    static constexpr int DefaultWidth = 1080;    ///< headless default width in pixels
    static constexpr int DefaultHeight = 1920;   ///< headless default height in pixels
    static constexpr float DefaultDpi = 440.0f;  ///< headless default dots per inch

    /// Width of the screen in pixels.
    static int width();
    /// Height of the screen in pixels.
    static int height();
    /// Dots per inch of the screen (0 when the platform cannot tell).
    static float dpi();
    /// Sets the size in pixels (the platform layer on open and resize, or a test).
    static void SetSize(int width, int height);
    /// Sets the dots per inch.
    static void SetDpi(float dpi);
    /// Back to the headless phone defaults.
    static void Reset();
};

}  // namespace Engine
