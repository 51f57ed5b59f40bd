#pragma once
// Measures rendered audio: renders a mixer in device-sized blocks and reads frequency and level
// from the samples.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace AudioTest {

constexpr int Rate = 48000;
constexpr int Block = 512;

/// Renders frames of mixer output, stereo, in blocks of Block frames; returns the left channel.
inline std::vector<float> RenderLeftFrames(Engine::AudioMixer& mixer, int frames) {
    std::vector<float> left;
    left.reserve(static_cast<size_t>(frames));
    std::vector<float> block(Block * 2);
    for (int done = 0; done < frames; done += Block) {
        mixer.Render(block, 2);
        for (int i = 0; i < Block && done + i < frames; ++i)
            left.push_back(block[static_cast<size_t>(i) * 2]);
    }
    return left;
}

/// Renders seconds of mixer output, as RenderLeftFrames.
inline std::vector<float> RenderLeft(Engine::AudioMixer& mixer, float seconds) {
    return RenderLeftFrames(mixer, static_cast<int>(seconds * Rate));
}

/// Frequency from the upward zero crossings of a signal recorded at Rate.
inline float ZeroCrossingFrequency(std::span<const float> s) {
    int first = -1, last = -1, crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0f;
    return static_cast<float>(crossings - 1) * Rate / static_cast<float>(last - first);
}

/// Largest absolute sample.
inline float Peak(std::span<const float> s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

/// Largest absolute sample between two times in seconds.
inline float PeakBetween(std::span<const float> s, float from, float to) {
    const size_t end = std::min(s.size(), static_cast<size_t>(to * Rate));
    const size_t begin = std::min(end, static_cast<size_t>(from * Rate));
    return Peak(s.subspan(begin, end - begin));
}

}  // namespace AudioTest
