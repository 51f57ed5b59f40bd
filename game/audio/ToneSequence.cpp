/*
 * Measures where the latest tone ends, mixes the tones into one buffer of that length, then scales
 * the sum.
 */
#include "game/audio/ToneSequence.h"

#include <algorithm>

namespace Brisklet::Game {

Engine::SoundBuffer Sequence(int rate, std::initializer_list<Note> notes, float peak) {
    float length = 0.0f;
    // The last note to start need not end last.
    for (const Note& n : notes) length = std::max(length, n.at + n.tone.envelope.Length(n.tone.held));
    Engine::SoundBuffer out(rate, length + 0.01f);
    for (const Note& n : notes) out.MixIn(Engine::Synth::Tone(n.tone, rate), out.SampleAt(n.at));
    out.Normalize(peak);
    return out;
}

}  // namespace Brisklet::Game
