#pragma once
// The recipes of the game's action sounds beyond the basic set (selling, bees, food, teleports,
// a full backpack, low health), composed with the engine's synthesiser. Used by GameSounds.
#include "engine/audio/SoundBuffer.h"

namespace Brisklet::Game::FeedbackSounds {

/// A register ring: a drawer's clack, then two bright bells.
Engine::SoundBuffer Sell(int sampleRate);
/// A one-second seamless buzz loop; its gain follows the nearest chasing bee.
Engine::SoundBuffer BeeBuzz(int sampleRate);
/// A quick rising slurp: the vacuum took a bee.
Engine::SoundBuffer CatchBee(int sampleRate);
/// Two soft chomps.
Engine::SoundBuffer Eat(int sampleRate);
/// A rising shimmer sweep.
Engine::SoundBuffer Teleport(int sampleRate);
/// A falling two-note chime: the backpack is full.
Engine::SoundBuffer Full(int sampleRate);
/// A soft double heartbeat, repeated while health is low.
Engine::SoundBuffer LowHealth(int sampleRate);

}  // namespace Brisklet::Game::FeedbackSounds
