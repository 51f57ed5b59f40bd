#pragma once
// The game's sound bank: every GameSound rendered by the engine's synthesiser at one sample rate,
// built once and kept for the process (no sound files). The music loop is the longest piece; the
// whole bank takes a few milliseconds to build.
//
//   Brisklet::Game::GameSounds sounds(mixer.sampleRate());
//   mixer.Play(sounds.Get(Brisklet::Game::GameSound::Coin));
#include <array>

#include "engine/audio/SoundBuffer.h"
#include "game/audio/GameSound.h"

namespace Brisklet::Game {

class GameSounds {
public:
    /// Renders every sound at sampleRate.
    explicit GameSounds(int sampleRate);

    /// The buffer of a sound.
    const Engine::SoundBuffer& Get(GameSound sound) const { return _buffers[static_cast<size_t>(sound)]; }
    /// Whether a sound is a seamless loop (played until stopped).
    static bool IsLoop(GameSound sound) {
        return sound == GameSound::VacuumHum || sound == GameSound::Music || sound == GameSound::BeeBuzz;
    }

private:
    std::array<Engine::SoundBuffer, GameSoundCount> _buffers;
};

}  // namespace Brisklet::Game
