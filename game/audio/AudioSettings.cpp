/*
 * Stores each switch in the preferences and lets a booted GameAudio re-read the sound ones;
 * haptics are only stored.
 */
#include "game/audio/AudioSettings.h"

#include "game/audio/GameAudio.h"

namespace Brisklet::Game {

const Tavoro::Common::PrefsUtils::PrefsEntryBool AudioSettings::Music{"Settings.Music"};
const Tavoro::Common::PrefsUtils::PrefsEntryBool AudioSettings::Sound{"Settings.Sound"};
const Tavoro::Common::PrefsUtils::PrefsEntryBool AudioSettings::Haptics{"Settings.Haptics"};

namespace {

void Apply() {
    if (GameAudio* audio = GameAudio::Instance()) audio->ApplySettings();
}

}  // namespace

void AudioSettings::SetMusicOn(bool on) {
    // Stored before Apply, because ApplySettings takes no argument and reads the value back from
    // this entry.
    Music.SetValue(on);
    Apply();
}

void AudioSettings::SetSoundOn(bool on) {
    Sound.SetValue(on);
    Apply();
}

void AudioSettings::SetHapticsOn(bool on) {
    Haptics.SetValue(on);
}

}  // namespace Brisklet::Game
