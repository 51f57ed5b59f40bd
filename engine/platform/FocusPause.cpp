#include "engine/platform/FocusPause.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace Engine {

void FocusPause::Lose() {
    if (_paused) return;
    _paused = true;
    _savedTimeScale = Time::timeScale();
    Time::SetTimeScale(0.0f);
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationFocus(false);
    if (_settings.flushPreferences) {
        _settings.flushPreferences();
    } else {
        Preferences::Save();
    }
}

void FocusPause::Regain() {
    if (!_paused) return;
    _paused = false;
    Time::SetTimeScale(_savedTimeScale);
    if (Runtime* runtime = Runtime::Current()) runtime->SendApplicationFocus(true);
}

}  // namespace Engine
