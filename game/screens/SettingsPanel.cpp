/*
 * Opens and closes a panel while keeping two separate facts: whether it is open, and whether it
 * holds a pause. Both calls return early when there is nothing to do, so one hold is matched by
 * one release, and disabling goes through the same Close.
 */
#include "game/screens/SettingsPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/screens/PlayStartBlocker.h"

namespace Brisklet::Game {

void SettingsPanel::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SettingsPanel>("SettingsPanel")
        .Inherit<Engine::Behaviour>()
        .Field("panel", &SettingsPanel::panel)
        .Required()
        .Field("pauseWhileOpen", &SettingsPanel::pauseWhileOpen)
        .Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close);
}

void SettingsPanel::Open() {
    if (_open) return;
    _open = true;
    panel->SetActive(true);
    if (!pauseWhileOpen) return;
    Engine::Time::HoldPause();
    // Close goes by this flag and not by pauseWhileOpen, so changing the option while the panel is
    // open cannot leave a hold behind.
    _paused = true;
}

void SettingsPanel::Close() {
    if (!_open) return;
    _open = false;
    // A press released on Done or the backdrop in its own frame would find nothing under it any more.
    PlayStartBlocker::SwallowPressThisFrame();
    // Close also runs from OnDisable, when the panel object may already be gone; the pause below
    // must still be released then.
    if (Engine::GameObject* shown = panel.get()) shown->SetActive(false);
    if (!_paused) return;
    _paused = false;
    Engine::Time::ReleasePause();
}

void SettingsPanel::OnDisable() {
    Close();
}

}  // namespace Brisklet::Game
