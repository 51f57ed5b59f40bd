#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Polynomial band-limited step: smooths a unit jump at phase 0 over one sample each side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Square(double phase, double dt) {
    double s = phase < 0.5 ? 1.0 : -1.0;
    s += PolyBlep(phase, dt);
    double shifted = phase + 0.5;
    if (shifted >= 1.0) shifted -= 1.0;
    return s - PolyBlep(shifted, dt);
}

}  // namespace

float Oscillator::Next(float frequency) {
    const double dt = static_cast<double>(frequency) / _sampleRate;
    double value = 0.0;
    switch (_waveform) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * _phase);
            break;
        case Waveform::Saw:
            value = 2.0 * _phase - 1.0 - PolyBlep(_phase, dt);
            break;
        case Waveform::Square:
            value = Square(_phase, dt);
            break;
        case Waveform::Triangle:
            // Its harmonics fall fast enough that the plain shape does not audibly alias.
            value = _phase < 0.25 ? 4.0 * _phase : _phase < 0.75 ? 2.0 - 4.0 * _phase : 4.0 * _phase - 4.0;
            break;
    }
    _phase += dt;
    _phase -= std::floor(_phase);
    return static_cast<float>(value);
}

}  // namespace Engine
