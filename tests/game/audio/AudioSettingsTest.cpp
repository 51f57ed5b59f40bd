// The sound settings: on until stored, kept under the game's keys across a reopened store, applied
// to the mixer's buses at once and at boot.
#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/GameAudio.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

using Brisklet::Game::AudioSettings;
using Brisklet::Game::GameAudio;
using Brisklet::Game::GameSound;
using Engine::AudioBus;
using Engine::AudioMixer;

using AudioSettingsTest = AudioTest::AudioFixture;

// Checks the three on/off settings at two levels: as values in the preferences store, and as muted
// buses in the mixer of the booted game audio. The first test runs every setting through the same
// steps with a table of keys and accessors. The next two flip a setting while audio runs and
// compare the rendered samples with a second mixer that plays just what should still be heard. The
// last one writes the keys before Boot, so that booting itself has to apply them.
struct SettingCase {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

// The keys are spelled out here because the test reads the store directly. A renamed key would
// lose the players' stored choices, and this table makes that fail.
constexpr SettingCase Settings[] = {
    {"Settings.Music", &AudioSettings::MusicOn, &AudioSettings::SetMusicOn},
    {"Settings.Sound", &AudioSettings::SoundOn, &AudioSettings::SetSoundOn},
    {"Settings.Haptics", &AudioSettings::HapticsOn, &AudioSettings::SetHapticsOn},
};

TEST_F(AudioSettingsTest, EachSettingIsOnUntilStoredAndSurvivesAReopenedStore) {
    const std::string elsewhere = _prefsPath + ".other";
    for (const SettingCase& setting : Settings) {
        SCOPED_TRACE(setting.key);
        EXPECT_TRUE(setting.get());
        // Comes after the getter on purpose: reading the default must not write it into the store.
        EXPECT_FALSE(Engine::Preferences::HasKey(setting.key));
        setting.set(false);
        // The fallback -1 is neither on nor off, so a key that was not written cannot pass as a
        // stored 0.
        EXPECT_EQ(Engine::Preferences::GetInt(setting.key, -1), 0);
        EXPECT_FALSE(setting.get());
        // Switching files saves this one; coming back reads it from disk.
        Engine::Preferences::SetFilePath(elsewhere);
        // The other file never receives this key, so the setting reads as on again. A value cached
        // outside the store would still be off here.
        EXPECT_TRUE(setting.get());
        Engine::Preferences::SetFilePath(_prefsPath);
        EXPECT_FALSE(setting.get());
        setting.set(true);
        EXPECT_EQ(Engine::Preferences::GetInt(setting.key, -1), 1);
        EXPECT_TRUE(setting.get());
    }
    // DeleteAll works on the current file, so the second store is made current to be emptied. The
    // file is removed after switching back, because the switch saves the store being left and
    // would write it again.
    Engine::Preferences::SetFilePath(elsewhere);
    Engine::Preferences::DeleteAll();
    Engine::Preferences::SetFilePath(_prefsPath);
    std::filesystem::remove(elsewhere);
}

TEST_F(AudioSettingsTest, MusicOffSilencesTheMusicAtOnceWhileEffectsPlayOn) {
    GameAudio& audio = Boot();
    audio.StartMusic();
    // Proves that the music was audible, so that the silence below means something.
    EXPECT_GT(Peak(Render(audio.mixer(), 20)), 0.05f);
    AudioSettings::SetMusicOn(false);
    EXPECT_TRUE(audio.mixer().busMuted(AudioBus::Music));
    EXPECT_FALSE(audio.mixer().busMuted(AudioBus::Effects));
    Render(audio.mixer(), 1);  // the fade to silence
    EXPECT_EQ(Peak(Render(audio.mixer(), 40)), 0.0f);

    audio.Play(GameSound::Coin);
    // A fresh mixer with the coin alone gives the expected samples. Exact equality shows that the
    // muted music adds nothing and that the effects keep their level.
    AudioMixer reference;
    reference.Play(audio.sounds().Get(GameSound::Coin));
    EXPECT_EQ(Render(audio.mixer(), 10), Render(reference, 10));

    AudioSettings::SetMusicOn(true);
    Render(audio.mixer(), 20);  // the coin ends
    // StartMusic is not called again: muting left the music's voice in place, and lifting the mute
    // is enough.
    EXPECT_GT(Peak(Render(audio.mixer(), 20)), 0.05f);
}

TEST_F(AudioSettingsTest, SoundOffSilencesEffectsAtOnceWhileTheMusicPlaysOn) {
    GameAudio& audio = Boot();
    AudioMixer reference;  // the music alone, as the game plays it
    // The game sets its own level for the music bus, so the reference copies it. Otherwise the two
    // would differ by a constant factor.
    reference.SetBusGain(AudioBus::Music, audio.mixer().busGain(AudioBus::Music));
    audio.StartMusic();
    reference.Play(audio.sounds().Get(GameSound::Music), {.bus = AudioBus::Music, .loop = true});
    AudioSettings::SetSoundOn(false);
    EXPECT_TRUE(audio.mixer().busMuted(AudioBus::Effects));
    EXPECT_FALSE(audio.mixer().busMuted(AudioBus::Music));
    // Both mixers drop one block. The game's mixer gets past the fade, and the two stay at the
    // same position in the music.
    Render(audio.mixer(), 1);
    Render(reference, 1);
    audio.StartHum();
    audio.Play(GameSound::Sting);
    audio.Play(GameSound::Win);
    const std::vector<float> heard = Render(audio.mixer(), 60);
    // Checked before the comparison, since two silent buffers would also be equal.
    EXPECT_GT(Peak(heard), 0.05f);
    EXPECT_EQ(heard, Render(reference, 60));

    AudioSettings::SetSoundOn(true);
    audio.Play(GameSound::Sting);
    Render(audio.mixer(), 1);
    Render(reference, 1);
    EXPECT_NE(Render(audio.mixer(), 10), Render(reference, 10));
}

TEST_F(AudioSettingsTest, StoredSettingsApplyFromTheFirstSampleAfterBoot) {
    struct BootCase {
        const char* key;
        AudioBus muted;
        AudioBus other;
    };
    for (const BootCase& c : {BootCase{"Settings.Music", AudioBus::Music, AudioBus::Effects},
                              BootCase{"Settings.Sound", AudioBus::Effects, AudioBus::Music}}) {
        SCOPED_TRACE(c.key);
        // Written straight to the store while no audio is booted, so nothing but Boot can carry
        // the value to the mixer.
        Engine::Preferences::SetInt(c.key, 0);
        GameAudio& off = Boot();
        EXPECT_TRUE(off.mixer().busMuted(c.muted));
        EXPECT_FALSE(off.mixer().busMuted(c.other));
        GameAudio::Shutdown();
        Engine::Preferences::SetInt(c.key, 1);
        GameAudio& on = Boot();
        EXPECT_FALSE(on.mixer().busMuted(c.muted));
        GameAudio::Shutdown();
        // Each case starts with its own key alone in the store.
        Engine::Preferences::DeleteKey(c.key);
    }
    Engine::Preferences::SetInt("Settings.Music", 0);
    Engine::Preferences::SetInt("Settings.Sound", 0);
    GameAudio& silent = Boot();
    silent.StartMusic();
    silent.StartHum();
    silent.Play(GameSound::Coin);
    // No block is dropped first, unlike after a change at run time: a fade from full level at boot
    // would be heard here.
    EXPECT_EQ(Peak(Render(silent.mixer(), 40)), 0.0f);
    // Music, hum and coin. A mute acts on the bus and neither stops its voices nor refuses new
    // ones.
    EXPECT_EQ(silent.mixer().playingVoices(), 3);  // playing, unheard
}

}  // namespace
