#pragma once
// The game's sound bank: every GameSound rendered by the engine's synthesiser at one sample rate,
// once, and kept for the process (no sound files). Building the bank only starts a background
// thread that makes the sounds (the music loop first: it is the longest piece and the first one
// the game plays), so boot does not wait for it; a sound asked for sooner is made, or waited for,
// by the caller.
//
//   Brisklet::Game::GameSounds sounds(mixer.sampleRate());
//   mixer.Play(sounds.Get(Brisklet::Game::GameSound::Coin));
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundBuffer.h"
#include "game/audio/GameSound.h"

namespace Brisklet::Game {

class GameSounds {
public:
    /// Starts rendering every sound at sampleRate in the background; silent: every sound is empty
    /// (a run that nothing listens to makes none).
    explicit GameSounds(int sampleRate, bool silent = false);

    /// The buffer of a sound (made now, or waited for, when the background has not finished it).
    const Engine::SoundBuffer& Get(GameSound sound) const {
        return _bank.Get(_slots[static_cast<size_t>(sound)]);
    }
    /// Makes or waits for every sound, so that none is made later (tests that count allocations).
    void MakeAll() const { _bank.MakeAll(); }
    /// Whether a sound is a seamless loop (played until stopped).
    static bool IsLoop(GameSound sound) {
        return sound == GameSound::VacuumHum || sound == GameSound::Music || sound == GameSound::LateMusic ||
               sound == GameSound::BeeBuzz;
    }

private:
    struct Registration {
        std::array<uint8_t, GameSoundCount> slots{};   // GameSound -> the bank's index
        std::vector<Engine::SoundBank::Maker> makers;  // in the order the background makes them
    };
    static Registration Register(bool silent);
    GameSounds(int sampleRate, Registration registration);

    std::array<uint8_t, GameSoundCount> _slots;
    Engine::SoundBank _bank;
};

}  // namespace Brisklet::Game
