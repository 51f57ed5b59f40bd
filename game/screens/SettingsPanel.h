#pragma once
// The settings panel behind a gear button. Open shows `panel` (the toggles), Close hides it; while it is
// open game time stands still if pauseWhileOpen is set (a held pause, so it ends independently of the
// focus pause and the "tap to continue" overlay), and Close releases it.
// Disabling the component (the screen it belongs to closing) closes the panel. Keep `panel` inactive in
// content; put a PlayStartBlocker beside this component so that the gear and the panel never start play.
//
//   Gear:      "onClick": [{"target": "#settings/SettingsPanel", "method": "Open"}]
//   Backdrop:  "onClick": [{"target": "#settings/SettingsPanel", "method": "Close"}]
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class SettingsPanel final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> panel;  ///< the panel with the toggles, shown while open (designer-set)
    bool pauseWhileOpen = true;             ///< game time stops while the panel is open (designer-set)

    /// Registers the fields and the Open and Close methods with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Shows the panel (and pauses game time if asked); nothing when it is already open.
    void Open();
    /// Hides the panel and resumes game time; nothing when it is closed.
    void Close();
    /// True from Open to Close.
    bool IsOpen() const { return _open; }

protected:
    void OnDisable() override;

private:
    bool _open = false;
    bool _paused = false;  // this panel holds a pause
};

}  // namespace Brisklet::Game
