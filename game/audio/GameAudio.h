#pragma once
// The game's sound service, one per process: the sound bank, the mixer and the output device.
// Boot it once before the first scene and shut it down after the last frame; without an audio
// device it stays silent (the mixer still runs when something renders it, as tests do).
//
//   Brisklet::Game::GameAudio::Boot();                       // at start-up
//   if (auto* audio = Brisklet::Game::GameAudio::Instance()) audio->Play(Brisklet::Game::GameSound::Coin);
//   Brisklet::Game::GameAudio::Shutdown();                   // at exit
//
// Music plays on the music bus, everything else on the effects bus; the stored settings
// (AudioSettings) mute those buses at boot and whenever they change.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "game/audio/GameSound.h"
#include "game/audio/GameSounds.h"

namespace Brisklet::Game {

/// How GameAudio::Boot starts the service.
struct GameAudioSettings {
    bool openDevice = true;                ///< false: never touch the sound card (tests, tools)
    bool synthesise = true;                ///< false: every sound is empty (nothing renders the mixer)
    Engine::AudioMixerSettings mixer{};    ///< voices and sample rate
    Engine::AudioDeviceSettings device{};  ///< channels and buffer size
    float musicGain = 0.45f;               ///< the music bus's gain, below the effects
    float duckedGain = 0.15f;              ///< the music bus's gain under a jingle
};

class GameAudio {
public:
    /// Builds the sounds, opens the device (when asked and present) and applies the stored
    /// settings; a second call returns the live service unchanged.
    static GameAudio& Boot(const GameAudioSettings& settings = {});
    /// Closes the device and frees the sounds; harmless when not booted.
    static void Shutdown();
    /// The booted service, or nullptr.
    static GameAudio* Instance();

    /// Closes the device, then frees the sounds.
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    /// The mixer every sound plays on.
    Engine::AudioMixer& mixer() { return _mixer; }
    /// The sound bank.
    const GameSounds& sounds() const { return _sounds; }
    /// Whether an output device is open.
    bool hasDevice() const { return _device.isOpen(); }

    /// Plays a one-shot sound on the effects bus at gain.
    void Play(GameSound sound, float gain = 1.0f);
    /// Starts a music loop (Music or LateMusic) unless it plays; another one playing stops.
    void StartMusic(GameSound theme = GameSound::Music);
    /// Fades the music out.
    void StopMusic();
    /// Whether the music loop was started and not stopped.
    bool musicPlaying() const { return _music != Engine::AudioMixer::NoVoice; }
    /// The music loop started last.
    GameSound musicTheme() const { return _musicTheme; }
    /// Starts the vacuum hum loop unless it plays.
    void StartHum();
    /// Fades the vacuum hum out.
    void StopHum();
    /// Whether the hum was started and not stopped.
    bool humPlaying() const { return _hum != Engine::AudioMixer::NoVoice; }
    /// Lowers the music under a jingle (ducked) or brings it back to its gain.
    void DuckMusic(bool ducked);
    /// Whether the music is lowered.
    bool musicDucked() const { return _ducked; }
    /// Mutes the music and effects buses that the stored settings turn off, unmutes the others.
    void ApplySettings();

private:
    explicit GameAudio(const GameAudioSettings& settings);
    Engine::AudioMixer::VoiceId StartLoop(GameSound sound, Engine::AudioBus bus);

    // Declared in this order so the device closes before the sounds it reads are freed.
    Engine::AudioMixer _mixer;
    GameSounds _sounds;
    Engine::AudioDevice _device;
    Engine::AudioMixer::VoiceId _music = Engine::AudioMixer::NoVoice;
    GameSound _musicTheme = GameSound::Music;  // the loop _music plays
    Engine::AudioMixer::VoiceId _hum = Engine::AudioMixer::NoVoice;
    float _musicGain;
    float _duckedGain;
    bool _ducked = false;

    static std::unique_ptr<GameAudio> _instance;
};

}  // namespace Brisklet::Game
