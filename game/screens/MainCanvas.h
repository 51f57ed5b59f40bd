#pragma once
// The main screen shown before play. The first press opens the game screen (which closes this one)
// and shows moveCanvas, hidden until then. The same press starts play in the entry state. Presses on
// UI under a PlayStartBlocker (the settings) are not such a press.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/flow/Menu.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class MainCanvas : public Tavoro::Common::Menu<MainCanvas> {
public:
    Engine::Ref<Engine::GameObject>
        moveCanvas;  ///< hidden until the first press, shown from then on (designer-set)

    /// Registers the menu and moveCanvas with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void Start() override;
    void Update() override;
};

}  // namespace Brisklet::Game
