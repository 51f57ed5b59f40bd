#pragma once
// Brings back the main screen ("tap to play") whenever a level has loaded, so that after the win
// screen's next level or the die screen's try again the new level waits for its first touch as the
// first one did (the stick hidden until then), instead of leaving the old screen up. Lives beside
// the menu manager.
//
//   { "type": "MainScreenOnLevelLoad" }
#include "engine/core/Behaviour.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class TypeRegistry;
}
namespace Brisklet::Tavoro::Common::LevelManagement::Events {
class LevelLoadCompletedEvent;
}

namespace Brisklet::Game {

class MainScreenOnLevelLoad : public Engine::Behaviour {
public:
    /// Registers the component (no fields).
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoadCompleted(Engine::Object* sender,
                              const Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&MainScreenOnLevelLoad::OnLevelLoadCompleted> _subscriptions{
        this};
};

}  // namespace Brisklet::Game
