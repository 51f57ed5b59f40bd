#pragma once
// The game scene's two music loops, composed in code, each three four-bar sections (the theme, a
// livelier bridge with a walking bass, the theme's reprise) of a pad of chords, a soft bass and a
// pentatonic melody: a calm one in C for the first levels and a brighter, quicker one in G for the
// later ones. Used by GameSounds.
#include "engine/audio/SoundBuffer.h"

namespace Brisklet::Game {

inline constexpr float CalmTempo = 90.0f;     ///< beats a minute of the first levels' loop
inline constexpr float BrightTempo = 104.0f;  ///< beats a minute of the later levels' loop

/// Renders the calm loop, twelve bars at CalmTempo (32 s), seamless at sampleRate.
Engine::SoundBuffer MakeMusicLoop(int sampleRate);
/// Renders the later levels' loop, twelve bars at BrightTempo (27.7 s), seamless at sampleRate.
Engine::SoundBuffer MakeLateMusicLoop(int sampleRate);

}  // namespace Brisklet::Game
