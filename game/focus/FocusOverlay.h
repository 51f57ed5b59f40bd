#pragma once
// The "tap to continue" overlay. Losing the window's focus pauses game time and writes the prefs
// (the platform's focus pause); when the focus comes back this shows its panel and keeps game time
// stopped until the player taps it (the panel's button covers the screen, so any tap does, and so
// does the gamepad's south button, the button being the focused one on its top canvas); then it
// hides the panel and releases its pause (a held one, so it ends independently of the settings
// panel's). Only focus changes show it: headless runs have none, so it never shows there.
//
//   In content: { "type": "FocusOverlay", "panel": { "ref": "#focusPanel" },
//                 "continueButton": { "ref": "#focusPanel/Button" } }
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class FocusOverlay final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> panel;       ///< shown from the focus regain until the tap (designer-set)
    Engine::Ref<Engine::Button> continueButton;  ///< the tap target, covering the screen (designer-set)

    /// Whether the panel is up and game time held.
    bool IsShowing() const { return _showing; }
    /// Hides the panel and gives game time back (the button's click calls it).
    void Continue();

    /// Registers the component and its designer fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool _focusLost = false;
    bool _showing = false;  // the panel is up and this overlay holds a pause
};

}  // namespace Brisklet::Game
