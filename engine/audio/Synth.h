#pragma once
// Renders tones into sound buffers at start-up: an oscillator (optionally sweeping in pitch)
// blended with white noise, shaped by an envelope and softened or thinned by one-pole filters.
// Longer sounds (jingles, music) are made by mixing tones into a buffer with SoundBuffer::MixIn.
//
//   Engine::SoundBuffer pop = Engine::Synth::Tone({.frequency = 600.0f, .endFrequency = 250.0f,
//                                                  .held = 0.03f, .amplitude = 0.4f}, 48000);
#include <cstdint>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SoundBuffer.h"

namespace Engine {

/// What Synth::Tone renders.
struct ToneSettings {
    Waveform waveform = Waveform::Sine;  ///< the oscillator's shape
    float frequency = 440.0f;            ///< Hz at the start
    float endFrequency = 0.0f;           ///< Hz at the end (exponential sweep); 0 keeps frequency
    float held = 0.2f;                   ///< seconds the note is held before its release
    Envelope envelope{};                 ///< the amplitude's shape over the note
    float amplitude = 0.5f;              ///< peak gain, 0..1
    float noise = 0.0f;                  ///< share of white noise in the source, 0..1
    float lowPass = 0.0f;                ///< low-pass cutoff in Hz; 0 is off
    float highPass = 0.0f;               ///< high-pass cutoff in Hz; 0 is off
    uint32_t seed = 1;                   ///< the noise's seed
    /// A seamless loop of exactly held seconds at a constant amplitude (no envelope, no sweep); use
    /// frequencies with a whole number of cycles in held so the seam is silent.
    bool loop = false;
};

class Synth {
public:
    /// Renders one tone at sampleRate: envelope.Length(held) seconds long (held for a loop).
    static SoundBuffer Tone(const ToneSettings& settings, int sampleRate);
    /// The frequency of a MIDI note number (69 is A4, 440 Hz).
    static float NoteFrequency(int midiNote);
};

}  // namespace Engine
