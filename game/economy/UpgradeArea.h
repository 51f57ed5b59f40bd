#pragma once
// The upgrade area's trigger: announces the player walking in (UpgradeAreaTriggeredEvent) and out
// (UpgradeAreaExitTriggeredEvent, then UpgradeCanvasClosedEvent).
#include "engine/core/Behaviour.h"
#include "game/interaction/IPlayerInteractable.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class UpgradeArea : public Engine::Behaviour, public IPlayerInteractable {
public:
    /// The player walked in; the arguments are not used.
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// The player walked out.
    void ExitTrigger() override;

    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
