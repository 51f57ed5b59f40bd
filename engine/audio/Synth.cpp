/*
 * Renders a tone description into a finished SoundBuffer, sample by sample: oscillator, blended
 * noise, optional low-pass and high-pass, then envelope and amplitude.
 */
#include "engine/audio/Synth.h"

#include <cmath>
#include <optional>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/OnePoleFilter.h"

namespace Engine {

SoundBuffer Synth::Tone(const ToneSettings& s, int sampleRate) {
    // A loop lasts exactly the held time and ignores the envelope, since a release tail would
    // break its repetition.
    const float length = s.loop ? s.held : s.envelope.Length(s.held);
    SoundBuffer out(sampleRate, length);
    std::span<float> samples = out.samples();
    const float step = 1.0f / static_cast<float>(sampleRate);
    const bool sweep = !s.loop && s.endFrequency > 0.0f && length > 0.0f;
    const float ratio = sweep ? s.endFrequency / s.frequency : 1.0f;
    std::optional<OnePoleFilter> low, high;
    if (s.lowPass > 0.0f) low.emplace(OnePoleFilter::Mode::LowPass, s.lowPass, sampleRate);
    if (s.highPass > 0.0f) high.emplace(OnePoleFilter::Mode::HighPass, s.highPass, sampleRate);
    // A loop runs twice and keeps the second pass: the filters then enter the buffer in the
    // state they leave it in, so the seam has no step.
    const int passes = s.loop && (low || high) ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        // The oscillator and noise restart on each pass, so both passes get the same input and
        // only the filter state carries over.
        Oscillator osc(s.waveform, sampleRate);
        NoiseSource noise(s.seed);
        for (size_t i = 0; i < samples.size(); ++i) {
            const float t = static_cast<float>(i) * step;
            // The sweep moves by equal ratios in equal times: from 200 to 800 Hz it passes 400 Hz
            // halfway.
            const float frequency = sweep ? s.frequency * std::pow(ratio, t / length) : s.frequency;
            float sample = (1.0f - s.noise) * osc.Next(frequency);
            if (s.noise > 0.0f) sample += s.noise * noise.Next();
            if (low) sample = low->Process(sample);
            if (high) sample = high->Process(sample);
            const float gain = s.loop ? 1.0f : s.envelope.Level(t, s.held);
            samples[i] = sample * gain * s.amplitude;
        }
    }
    return out;
}

float Synth::NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace Engine
