/*
 * One flag pairs each loss with one gain, so the held pause is taken and released once.
 */
#include "engine/platform/FocusPause.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace Engine {

void FocusPause::Lose() {
    if (_paused) return;
    _paused = true;
    Time::HoldPause();
    // Behaviours hear of the loss before the write, so preferences they change in response are
    // saved too.
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationFocus(false);
    if (_settings.flushPreferences) {
        _settings.flushPreferences();
    } else {
        Preferences::SaveIfUnsaved();
    }
}

void FocusPause::Regain() {
    if (!_paused) return;
    _paused = false;
    Time::ReleasePause();
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationFocus(true);
}

}  // namespace Engine
