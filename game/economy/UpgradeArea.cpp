/*
 * Turns the player's entering and leaving of the upgrade area into bus events, keeping no state
 * and leaving every reaction to the listeners.
 */
#include "game/economy/UpgradeArea.h"

#include "engine/content/TypeRegistry.h"
#include "framework/events/EventBus.h"
#include "game/events/UpgradeAreaExitTriggeredEvent.h"
#include "game/events/UpgradeAreaTriggeredEvent.h"
#include "game/events/UpgradeCanvasClosedEvent.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;

void UpgradeArea::GetTrigger(int, Engine::Transform*, Engine::Transform*, Engine::GameObject*) {
    Bus::EventBus<UpgradeAreaTriggeredEvent>::Emit(this, UpgradeAreaTriggeredEvent());
}

void UpgradeArea::ExitTrigger() {
    // The exit is announced before the panel's closing, so listeners of the second event run after
    // those of the first.
    Bus::EventBus<UpgradeAreaExitTriggeredEvent>::Emit(this, UpgradeAreaExitTriggeredEvent());
    Bus::EventBus<UpgradeCanvasClosedEvent>::Emit(this, UpgradeCanvasClosedEvent());
}

void UpgradeArea::RegisterType(Engine::TypeRegistry& registry) {
    // No fields are registered, as the component has none.
    registry.Component<UpgradeArea>("UpgradeArea").Inherit<Engine::Behaviour>();
}

}  // namespace Brisklet::Game
