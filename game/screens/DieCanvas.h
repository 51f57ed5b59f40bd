#pragma once
// The die screen. Its try-again button, listened to while the screen is open, asks the active level
// loader to reload the current level; the coin balance stays as it was.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/flow/Menu.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class DieCanvas : public Tavoro::Common::Menu<DieCanvas> {
public:
    Engine::Ref<Engine::Button> tryAgainButton;  ///< the try-again button (designer-set)

    /// Registers the menu and tryAgainButton with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTryAgainButtonClicked();
};

}  // namespace Brisklet::Game
