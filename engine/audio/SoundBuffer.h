#pragma once
// A mono sound held in memory as float samples in [-1, 1] at one sample rate. Built once
// (by Synth or by hand) and then only read: the mixer plays it without copying, so a buffer
// must outlive every voice that plays it.
//
//   Engine::SoundBuffer jingle(48000, 0.5f);        // half a second of silence
//   jingle.MixIn(note, jingle.SampleAt(0.25f));      // a note a quarter second in
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class SoundBuffer {
public:
    /// An empty buffer at 48 kHz.
    SoundBuffer() = default;
    /// seconds of silence at sampleRate.
    SoundBuffer(int sampleRate, float seconds);
    /// Takes samples recorded at sampleRate.
    SoundBuffer(int sampleRate, std::vector<float> samples);

    /// Samples per second.
    int sampleRate() const { return _sampleRate; }
    /// Number of samples.
    size_t size() const { return _samples.size(); }
    /// Length in seconds.
    float duration() const;
    /// The samples, to read.
    std::span<const float> samples() const { return _samples; }
    /// The samples, to write while building.
    std::span<float> samples() { return _samples; }
    /// The index of the sample at a time in seconds (rounded down).
    size_t SampleAt(float seconds) const;
    /// The largest absolute sample value.
    float Peak() const;

    /// Adds other times gain from sample offset on; what passes the end is cut, or wrapped to the
    /// start when wrap is set (for seamless loops). Both buffers must share a sample rate.
    void MixIn(const SoundBuffer& other, size_t offset, float gain = 1.0f, bool wrap = false);
    /// Multiplies every sample by gain.
    void Scale(float gain);
    /// Scales so that the peak becomes peak (a silent buffer stays silent).
    void Normalize(float peak);

private:
    int _sampleRate = 48000;
    std::vector<float> _samples;
};

}  // namespace Engine
