#include "engine/audio/Envelope.h"

#include <algorithm>

namespace Engine {

namespace {

// Level before the release begins: attack, then decay, then sustain.
float HeldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0f + (e.sustain - 1.0f) * (t / e.decay);
    return e.sustain;
}

}  // namespace

float Envelope::Level(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    if (t < held) return HeldLevel(*this, t);
    const float since = t - held;
    if (since >= release) return 0.0f;
    return HeldLevel(*this, held) * (1.0f - since / release);
}

}  // namespace Engine
