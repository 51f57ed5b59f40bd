#pragma once
// The win screen. Its next-level button, listened to while the screen is open, zeroes the coins
// (NextLevelButtonClickedEvent) and then asks the active level loader for the next level.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/flow/Menu.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class WinCanvas : public Tavoro::Common::Menu<WinCanvas> {
public:
    Engine::Ref<Engine::Button> nextLevelButton;  ///< the next-level button (designer-set)

    /// Registers the menu and nextLevelButton with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNextLevelButtonClicked();
};

}  // namespace Brisklet::Game
