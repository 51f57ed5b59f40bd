/*
 * Stores mono samples and offers the editing steps for building a sound: placing one buffer into
 * another, scaling and normalizing. Times become sample indices by multiplying with the sample
 * rate and rounding down. The sums are not clamped, so layered sounds can pass 1 until Normalize
 * or Scale brings them back.
 */
#include "engine/audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

SoundBuffer::SoundBuffer(int sampleRate, float seconds)
    : _sampleRate(sampleRate),
      _samples(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate)), 0.0f) {}

SoundBuffer::SoundBuffer(int sampleRate, std::vector<float> samples)
    : _sampleRate(sampleRate), _samples(std::move(samples)) {}

float SoundBuffer::duration() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate);
}

// The index is not limited to the buffer's size; MixIn copes with an offset past the end.
size_t SoundBuffer::SampleAt(float seconds) const {
    return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(_sampleRate));
}

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void SoundBuffer::MixIn(const SoundBuffer& other, size_t offset, float gain, bool wrap) {
    if (other._sampleRate != _sampleRate)
        throw std::invalid_argument("SoundBuffer::MixIn: sample rate " + std::to_string(other._sampleRate) +
                                    " does not match " + std::to_string(_sampleRate));
    const size_t n = _samples.size();
    if (n == 0) return;
    for (size_t i = 0; i < other._samples.size(); ++i) {
        size_t at = offset + i;
        if (at >= n) {
            if (!wrap) break;
            // With 10 samples, an offset of 8 and wrap set, five added samples land on 8, 9, 0, 1
            // and 2.
            at %= n;
        }
        _samples[at] += other._samples[i] * gain;
    }
}

void SoundBuffer::Scale(float gain) {
    for (float& s : _samples) s *= gain;
}

void SoundBuffer::Normalize(float peak) {
    const float current = Peak();
    // The test avoids dividing by zero on silence.
    if (current > 0.0f) Scale(peak / current);
}

}  // namespace Engine
