/*
 * Owns the single sound service and routes playback through its mixer. One-shots keep no handle,
 * whereas music and hum each remember a voice, and NoVoice marks them as stopped. Bus gain carries
 * ducking and bus mute carries the player's settings, so neither overwrites the other.
 */
#include "game/audio/GameAudio.h"

#include "game/audio/AudioSettings.h"

namespace Brisklet::Game {

std::unique_ptr<GameAudio> GameAudio::_instance;

GameAudio& GameAudio::Boot(const GameAudioSettings& settings) {
    if (!_instance) _instance.reset(new GameAudio(settings));
    return *_instance;
}

void GameAudio::Shutdown() {
    _instance.reset();
}

GameAudio* GameAudio::Instance() {
    return _instance.get();
}

GameAudio::GameAudio(const GameAudioSettings& settings)
    : _mixer(settings.mixer),
      _sounds(_mixer.sampleRate(), !settings.synthesise),
      _musicGain(settings.musicGain),
      _duckedGain(settings.duckedGain) {
    // Gains and mutes are set before the device opens, so output never starts at the wrong level.
    _mixer.SetBusGain(Engine::AudioBus::Music, _musicGain);
    ApplySettings();
    if (settings.openDevice) _device.Open(_mixer, settings.device);
}

GameAudio::~GameAudio() {
    _device.Close();
}

void GameAudio::Play(GameSound sound, float gain) {
    _mixer.Play(_sounds.Get(sound), {.bus = Engine::AudioBus::Effects, .gain = gain});
}

Engine::AudioMixer::VoiceId GameAudio::StartLoop(GameSound sound, Engine::AudioBus bus) {
    return _mixer.Play(_sounds.Get(sound), {.bus = bus, .loop = true});
}

void GameAudio::StartMusic(GameSound theme) {
    // Asking for the theme already playing returns early, so the loop is not restarted from its
    // beginning.
    if (musicPlaying() && theme == _musicTheme) return;
    StopMusic();
    _musicTheme = theme;
    _music = StartLoop(theme, Engine::AudioBus::Music);
}

void GameAudio::StopMusic() {
    _mixer.Stop(_music);
    _music = Engine::AudioMixer::NoVoice;
}

void GameAudio::StartHum() {
    if (!humPlaying()) _hum = StartLoop(GameSound::VacuumHum, Engine::AudioBus::Effects);
}

void GameAudio::StopHum() {
    _mixer.Stop(_hum);
    _hum = Engine::AudioMixer::NoVoice;
}

void GameAudio::DuckMusic(bool ducked) {
    _ducked = ducked;
    // Acts on the bus, not the voice, so a theme started while ducked is lowered too.
    _mixer.SetBusGain(Engine::AudioBus::Music, ducked ? _duckedGain : _musicGain);
}

void GameAudio::ApplySettings() {
    _mixer.SetBusMuted(Engine::AudioBus::Music, !AudioSettings::MusicOn());
    _mixer.SetBusMuted(Engine::AudioBus::Effects, !AudioSettings::SoundOn());
}

}  // namespace Brisklet::Game
