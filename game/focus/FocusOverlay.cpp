#include "game/focus/FocusOverlay.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace Brisklet::Game {

void FocusOverlay::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<FocusOverlay>("FocusOverlay")
        .Field("panel", &FocusOverlay::panel)
        .Field("continueButton", &FocusOverlay::continueButton);
}

void FocusOverlay::Awake() {
    if (Engine::GameObject* shown = panel.get()) shown->SetActive(false);
}

void FocusOverlay::OnEnable() {
    if (Engine::Button* button = continueButton.get())
        button->onClick.AddListener<&FocusOverlay::Continue>(this);
}

void FocusOverlay::OnDisable() {
    if (Engine::Button* button = continueButton.get())
        button->onClick.RemoveListener<&FocusOverlay::Continue>(this);
    Continue();  // a disabled overlay can no longer be tapped: it must not keep the game paused
}

void FocusOverlay::OnApplicationFocus(bool focused) {
    if (!focused) {
        _focusLost = true;
        return;
    }
    if (!_focusLost) return;
    _focusLost = false;
    if (_showing) return;  // lost again while waiting for the tap: the pause is already held
    Engine::Time::HoldPause();
    _showing = true;
    if (Engine::GameObject* shown = panel.get()) shown->SetActive(true);
}

void FocusOverlay::Continue() {
    if (!_showing) return;
    _showing = false;
    if (Engine::GameObject* shown = panel.get()) shown->SetActive(false);
    Engine::Time::ReleasePause();
}

}  // namespace Brisklet::Game
