#pragma once
// How finely the game draws: the share of the screen's width and height the 3D frame is rendered at
// (the renderer stretches it to the screen) and the share of its particles a game makes (it reads the
// share and scales its own counts), under a name the settings panel shows. Full unless the platform
// layer lowers it; the windowed game does so from a measurement of its first frames (see
// FrameRateProbe), so that a slow phone keeps its frame rate.
//
//   Engine::DrawQuality::Set("medium", 0.75f, 0.75f);
//   int frameWidth = Engine::DrawQuality::Scaled(Engine::Screen::width());
//   int drops = std::lround(400 * Engine::DrawQuality::particleShare());
#include <string>

namespace Engine {

class DrawQuality {
public:
    static constexpr float MinRenderScale = 0.25f;    ///< the smallest render scale Set accepts
    static constexpr float MinParticleShare = 0.25f;  ///< the smallest particle share Set accepts

    /// Share of the screen's pixels each side that the frame is rendered at (MinRenderScale..1).
    static float renderScale();
    /// Share of its particles the game makes (MinParticleShare..1); a game scales its counts by it.
    static float particleShare();
    /// The quality's name ("high" until set).
    static const std::string& name();
    /// A length in screen pixels at the render scale, at least 1.
    static int Scaled(int pixels);
    /// Sets the quality; each share is clamped to its minimum..1 (full when not finite).
    static void Set(std::string name, float renderScale, float particleShare = 1.0f);
    /// Back to full size ("high").
    static void Reset();
};

}  // namespace Engine
