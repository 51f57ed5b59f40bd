#pragma once
// How finely the game draws: the share of the screen's width and height the 3D frame is rendered at
// (the renderer stretches it to the screen), under a name the settings panel shows. Full size unless
// the platform layer lowers it; the windowed game does so from a measurement of its first frames
// (see FrameRateProbe), so that a slow phone keeps its frame rate.
//
//   Engine::DrawQuality::Set("medium", 0.75f);
//   int frameWidth = Engine::DrawQuality::Scaled(Engine::Screen::width());
#include <string>

namespace Engine {

class DrawQuality {
public:
    static constexpr float MinRenderScale = 0.25f;  ///< the smallest share Set accepts

    /// Share of the screen's pixels each side that the frame is rendered at (MinRenderScale..1).
    static float renderScale();
    /// The quality's name ("high" until set).
    static const std::string& name();
    /// A length in screen pixels at the render scale, at least 1.
    static int Scaled(int pixels);
    /// Sets the quality; the scale is clamped to MinRenderScale..1.
    static void Set(std::string name, float renderScale);
    /// Back to full size ("high").
    static void Reset();
};

}  // namespace Engine
