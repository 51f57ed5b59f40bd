#pragma once
// Picks the draw quality from the game's first frames: after SkippedFrames (loading, first shader
// use) it takes the median of each MeasuredFrames frames and lowers the quality one tier whenever that
// median is slower than a frame rate of 30 with a fifth to spare (leaving out SettleFrames after each
// change). It settles once a tier has held for WindowsToSettle windows in a row (about twenty
// seconds, so that the first moments of play count, not only the calmer start screen). When even the
// lowest tier is too slow it settles on the highest tier that no lower one beat by LeastGain: a step
// down must pay, since frames bound by something the tier does not change (a GPU that pays per draw,
// not per pixel) would only look worse for it; but a tier that buys nothing does not stop the walk, as
// a lower one may still pay (fewer honey particles, a quarter of the pixels).
// The browser game feeds it every frame's duration.
//
//   HoneyVac::FrameRateProbe probe;
//   if (probe.AddFrame(seconds)) probe.Current().Apply();
#include <array>
#include <cstddef>
#include <string_view>

namespace HoneyVac {

class FrameRateProbe {
public:
    /// A quality the probe can pick: its name, the share of the screen's pixels each side it draws and
    /// the share of the honey particles the game makes (each carries the more honey).
    struct Tier {
        const char* name;
        float renderScale;
        float particleShare;
        /// Makes it the game's draw quality (Engine::DrawQuality).
        void Apply() const;
    };
    /// The fluid's step costs about its particle count, as drawing costs its pixels: medium takes a
    /// quarter off both; low halves the honey (each particle two units, so the vacuum's capacities still
    /// fill exactly), the fewest that still lie as a pool, while its pixels drop to a quarter.
    static constexpr std::array<Tier, 3> Tiers{
        {{"high", 1.0f, 1.0f}, {"medium", 0.75f, 0.75f}, {"low", 0.5f, 0.5f}}};
    static constexpr int SkippedFrames = 30;  ///< frames before the first window
    static constexpr int SettleFrames = 10;   ///< frames left out after a change of tier
    static constexpr int MeasuredFrames = 60;
    static constexpr int WindowsToSettle = 20;  ///< windows in a row a tier holds before it is final
    /// The slowest median frame a tier may keep: 30 frames a second with a fifth to spare.
    static constexpr float SlowestMedianSeconds = 0.8f / 30.0f;
    /// The share of the median frame a lower tier must save to be kept when every tier is too slow.
    static constexpr float LeastGain = 0.05f;

    /// The tier of a name, or nullptr when there is none.
    static const Tier* Named(std::string_view name);

    /// Takes one frame's duration; true when it changed the tier or settled.
    bool AddFrame(float seconds);
    /// The tier picked so far (the first, "high", until a window was too slow).
    const Tier& Current() const { return Tiers[static_cast<std::size_t>(_tier)]; }
    /// Whether the pick is final.
    bool Settled() const { return _settled; }
    /// The median of the last full window, in seconds (0 before the first).
    float LastMedianSeconds() const { return _lastMedian; }

private:
    std::array<float, MeasuredFrames> _window{};
    int _toSkip = SkippedFrames;
    int _count = 0;
    int _tier = 0;
    int _heldWindows = 0;
    bool _settled = false;
    float _lastMedian = 0.0f;
    std::array<float, Tiers.size()> _tierMedians{};  ///< each tier's last window, once measured
};

}  // namespace HoneyVac
