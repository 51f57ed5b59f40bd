/*
 * Derives the smoothing coefficient used by Process from the cutoff and sample rate.
 */
#include "engine/audio/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

// 1200 Hz at 48000 Hz gives 1 - exp(-0.157), about 0.145.
OnePoleFilter::OnePoleFilter(Mode mode, float cutoff, int sampleRate)
    : _mode(mode),
      _coefficient(1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * std::max(cutoff, 1.0f) /
                                   static_cast<float>(sampleRate))) {}

}  // namespace Engine
