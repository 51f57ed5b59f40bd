#pragma once
// The calm music loop of the game scene, composed in code: a pad of four chords, a soft bass and
// a sparse pentatonic melody. Used by GameSounds.
#include "engine/audio/SoundBuffer.h"

namespace Brisklet::Game {

/// Renders four bars at 90 beats a minute (about 10.7 s) as a seamless loop at sampleRate.
Engine::SoundBuffer MakeMusicLoop(int sampleRate);

}  // namespace Brisklet::Game
