#pragma once
// A one-pole filter (6 dB per octave): low-pass to soften, high-pass to thin a sound out.
//
//   Engine::OnePoleFilter soften(Engine::OnePoleFilter::Mode::LowPass, 1200.0f, 48000);
//   for (float& s : buffer) s = soften.Process(s);
namespace Engine {

class OnePoleFilter {
public:
    /// Which side of the cutoff passes.
    enum class Mode { LowPass, HighPass };

    /// A filter at cutoff Hz for sampleRate, starting from silence.
    OnePoleFilter(Mode mode, float cutoff, int sampleRate);

    /// Filters one sample.
    float Process(float in) {
        _low += _coefficient * (in - _low);
        return _mode == Mode::LowPass ? _low : in - _low;
    }

private:
    Mode _mode;
    float _coefficient;
    float _low = 0.0f;
};

}  // namespace Engine
