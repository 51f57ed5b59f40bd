#pragma once
// The calm music loop of the game scene, composed in code: three four-bar sections (the theme, a
// livelier bridge with a walking bass, the theme's reprise), each a pad of chords, a soft bass and
// a pentatonic melody. Used by GameSounds.
#include "engine/audio/SoundBuffer.h"

namespace Brisklet::Game {

/// Renders twelve bars at 90 beats a minute (32 s) as a seamless loop at sampleRate.
Engine::SoundBuffer MakeMusicLoop(int sampleRate);

}  // namespace Brisklet::Game
