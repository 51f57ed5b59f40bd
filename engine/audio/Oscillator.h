#pragma once
// A phase-accumulating oscillator of one waveform, starting at phase 0 (every shape but the
// square starts at 0). Square and saw are band-limited with a polynomial step correction, so
// high notes do not alias into harsh tones.
//
//   Engine::Oscillator osc(Engine::Waveform::Triangle, 48000);
//   for (float& s : buffer) s = osc.Next(440.0f);
namespace Engine {

/// The shape of an oscillator's cycle.
enum class Waveform { Sine, Triangle, Square, Saw };

class Oscillator {
public:
    /// An oscillator of waveform at sampleRate, starting at phase 0.
    Oscillator(Waveform waveform, int sampleRate) : _waveform(waveform), _sampleRate(sampleRate) {}

    /// The next sample in [-1, 1] at frequency (Hz; may change every sample for sweeps).
    float Next(float frequency);
    /// The phase in cycles, in [0, 1).
    double phase() const { return _phase; }

private:
    Waveform _waveform;
    int _sampleRate;
    double _phase = 0.0;
};

}  // namespace Engine
