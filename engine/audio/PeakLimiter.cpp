/*
 * Scales each frame by one gain shared by its channels and carried from call to call, which keeps
 * their balance.
 */
#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PeakLimiter::PeakLimiter(const PeakLimiterSettings& settings, int sampleRate)
    : _ceiling(std::clamp(settings.ceiling, 0.01f, 1.0f)),
      _releaseStep(1.0f / std::max(1.0f, settings.release * static_cast<float>(sampleRate))) {}

void PeakLimiter::Process(std::span<float> interleaved, int channels) {
    if (channels <= 0) return;
    const size_t step = static_cast<size_t>(channels);
    for (size_t f = 0; f + step <= interleaved.size(); f += step) {
        float* frame = interleaved.data() + f;
        float peak = 0.0f;
        for (size_t c = 0; c < step; ++c) peak = std::max(peak, std::fabs(frame[c]));
        // Recovery comes before the peak test, so it cannot lift this frame over the ceiling. At
        // 48000 Hz the default step is 1/9600: a peak of 1.78 halves the gain, regained in 4800
        // frames.
        _gain = std::min(1.0f, _gain + _releaseStep);
        if (peak * _gain > _ceiling) _gain = _ceiling / peak;
        if (_gain < 1.0f)
            for (size_t c = 0; c < step; ++c) frame[c] *= _gain;
    }
}

}  // namespace Engine
