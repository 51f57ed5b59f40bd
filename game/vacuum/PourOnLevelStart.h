#pragma once
// Holds the stream of the honey source on its object until play of the level starts
// (LevelStartEvent), so the hive pours over the first seconds of play rather than behind the start
// screen; the pre-filled honey lies in the pool from the level's load. List it after the object's
// FluidEmitter, whose actor it holds.
//
//   { "type": "FluidEmitter", "settings": { ... } }, { "type": "PourOnLevelStart" }
#include "engine/core/Behaviour.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class TypeRegistry;
}
namespace Brisklet::Tavoro::Common {
struct LevelStartEvent;
}

namespace Brisklet::Game {

class PourOnLevelStart final : public Engine::Behaviour {
public:
    /// Describes the (fieldless) type to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Lets the emitter on this object pour once play has started, and holds it before.
    void ApplyToEmitter() const;
    void OnLevelStart(Engine::Object* sender, const Tavoro::Common::LevelStartEvent& e);

    bool _started = false;
    Tavoro::Common::EventBus::Subscriptions<&PourOnLevelStart::OnLevelStart> _subscriptions{this};
};

}  // namespace Brisklet::Game
