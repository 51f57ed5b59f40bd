#pragma once
// Keeps a stream's peaks under a ceiling: the gain drops at once to what the loudest channel of a
// frame needs and climbs back linearly, so a burst of sounds gets quieter instead of clipping.
// Below the ceiling, once recovered, it passes samples through unchanged.
//
//   Engine::PeakLimiter limiter({.ceiling = 0.89f, .release = 0.2f}, 48000);
//   limiter.Process(interleaved, 2);   // in place, after the mix
#include <span>

namespace Engine {

/// How a PeakLimiter behaves.
struct PeakLimiterSettings {
    float ceiling = 0.89f;  ///< largest absolute sample it lets out (0.89 is about -1 dBFS)
    float release = 0.2f;   ///< seconds the gain takes to climb back from silence to 1
};

class PeakLimiter {
public:
    /// A limiter at full gain for a stream at sampleRate.
    PeakLimiter(const PeakLimiterSettings& settings, int sampleRate);

    /// Limits interleaved frames of channels samples in place; allocates nothing.
    void Process(std::span<float> interleaved, int channels);
    /// The gain applied to the latest frame (1: not limiting).
    float gain() const { return _gain; }

private:
    float _ceiling;
    float _releaseStep;  // gain regained per frame
    float _gain = 1.0f;
};

}  // namespace Engine
