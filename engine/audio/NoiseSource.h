#pragma once
// Deterministic white noise (a 32-bit xorshift): the same seed gives the same sound on every run.
//
//   Engine::NoiseSource noise(7);
//   float s = noise.Next();   // uniform in [-1, 1)
#include <cstdint>

namespace Engine {

class NoiseSource {
public:
    /// A source starting from seed (0 is replaced by a fixed non-zero seed).
    explicit NoiseSource(uint32_t seed = 0x9E3779B9u) : _state(seed != 0 ? seed : 0x9E3779B9u) {}

    /// The next sample, uniform in [-1, 1).
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t _state;
};

}  // namespace Engine
