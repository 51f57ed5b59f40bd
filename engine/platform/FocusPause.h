#pragma once
// What losing and regaining the focus does: losing it pauses game time (a held pause), tells every
// behaviour (OnApplicationFocus(false)) and writes the preferences store (Preferences, unless the
// settings give another hook), so a player who never comes back loses nothing; regaining it releases
// that pause and tells the behaviours again (a behaviour may hold a pause of its own from there, as
// the game's "tap to continue" overlay does). Repeated losses or gains count once.
//
//   Engine::FocusPause focus({.flushPreferences = [] { store.Flush(); }});
//   focus.Lose();      // Time::timeScale() == 0
//   focus.Regain();    // game time runs again, unless another pause is held
#include <functional>

namespace Engine {

class FocusPause {
public:
    /// Hooks called on focus changes.
    struct Settings {
        /// Writes the preferences store now; empty: Preferences::SaveIfUnsaved.
        std::function<void()> flushPreferences;
    };

    FocusPause() = default;
    explicit FocusPause(Settings settings) : _settings(std::move(settings)) {}

    /// The window or app lost the focus.
    void Lose();
    /// The window or app has the focus again.
    void Regain();
    /// True between a loss and the next gain.
    bool paused() const { return _paused; }

private:
    Settings _settings;
    bool _paused = false;
};

}  // namespace Engine
