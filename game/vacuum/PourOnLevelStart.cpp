#include "game/vacuum/PourOnLevelStart.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fluid/FluidEmitter.h"
#include "framework/events/LevelStartEvent.h"
#include "game/events/ListenerSwitch.h"

namespace Brisklet::Game {

void PourOnLevelStart::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PourOnLevelStart>("PourOnLevelStart").Inherit<Engine::Behaviour>();
}

void PourOnLevelStart::OnEnable() {
    Listen(true);
    ApplyToEmitter();
}

void PourOnLevelStart::OnDisable() {
    Listen(false);
}

void PourOnLevelStart::Listen(bool add) {
    ListenerSwitch::Toggle<Tavoro::Common::LevelStartEvent, &PourOnLevelStart::OnLevelStart>(this, add);
}

void PourOnLevelStart::ApplyToEmitter() const {
    const Engine::FluidEmitter* source = GetComponent<Engine::FluidEmitter>();
    if (Engine::Fluid::Emitter* actor = source ? source->Actor() : nullptr) actor->SetPouring(_started);
}

void PourOnLevelStart::OnLevelStart(Engine::Object*, const Tavoro::Common::LevelStartEvent&) {
    _started = true;
    ApplyToEmitter();
}

}  // namespace Brisklet::Game
