#pragma once
// Lays tones out in time into one buffer, for jingles and layered effects (used by GameSounds and
// FeedbackSounds).
//
//   auto ding = Brisklet::Game::Sequence(48000, {{high, 0.0f}, {low, 0.12f}}, 0.5f);
#include <initializer_list>

#include "engine/audio/SoundBuffer.h"
#include "engine/audio/Synth.h"

namespace Brisklet::Game {

/// One note of a sequence: its tone and when it starts, in seconds.
struct Note {
    Engine::ToneSettings tone;
    float at;
};

/// Renders every note at its time into a buffer long enough for the last to end, normalised to peak.
Engine::SoundBuffer Sequence(int rate, std::initializer_list<Note> notes, float peak);

}  // namespace Brisklet::Game
