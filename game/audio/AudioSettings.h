#pragma once
// The player's sound settings, stored in the preferences store under the game's keys
// "Settings.Music", "Settings.Sound" and "Settings.Haptics" (1 on, 0 off; on until first set).
// Setting one applies it at once to the booted GameAudio; GameAudio::Boot applies the stored ones.
//
//   Brisklet::Game::AudioSettings::SetMusicOn(false);   // stored, music bus muted now
//   if (Brisklet::Game::AudioSettings::HapticsOn()) ...
#include "framework/prefs/PrefsEntryBool.h"

namespace Brisklet::Game {

class AudioSettings {
public:
    /// Whether the music plays ("Settings.Music").
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool Music;
    /// Whether sound effects play ("Settings.Sound").
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool Sound;
    /// Whether the device may vibrate ("Settings.Haptics").
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool Haptics;

    /// The music setting; on when never stored.
    static bool MusicOn() { return OnUnlessStoredOff(Music); }
    /// The sound-effects setting; on when never stored.
    static bool SoundOn() { return OnUnlessStoredOff(Sound); }
    /// The haptics setting; on when never stored.
    static bool HapticsOn() { return OnUnlessStoredOff(Haptics); }

    /// Stores the music setting and applies it to the booted GameAudio.
    static void SetMusicOn(bool on);
    /// Stores the sound-effects setting and applies it to the booted GameAudio.
    static void SetSoundOn(bool on);
    /// Stores the haptics setting.
    static void SetHapticsOn(bool on);

private:
    static bool OnUnlessStoredOff(const Tavoro::Common::PrefsUtils::PrefsEntryBool& entry) {
        return !entry.HasValue() || entry.Value();
    }
};

}  // namespace Brisklet::Game
