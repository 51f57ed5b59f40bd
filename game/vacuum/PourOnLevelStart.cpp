/*
 * Keeps one started flag and copies it to the emitter's actor on enable and on level start;
 * nothing here clears the flag, so it survives a disable and re-enable.
 */
#include "game/vacuum/PourOnLevelStart.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fluid/FluidEmitter.h"
#include "framework/events/LevelStartEvent.h"

namespace Brisklet::Game {

void PourOnLevelStart::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PourOnLevelStart>("PourOnLevelStart").Inherit<Engine::Behaviour>();
}

void PourOnLevelStart::OnEnable() {
    _subscriptions.Enable();
    ApplyToEmitter();
}

void PourOnLevelStart::OnDisable() {
    _subscriptions.Disable();
}

void PourOnLevelStart::ApplyToEmitter() const {
    const Engine::FluidEmitter* source = GetComponent<Engine::FluidEmitter>();
    // With no emitter or no actor this call does nothing, and the flag is applied at the next
    // enable or event.
    if (Engine::Fluid::Emitter* actor = source ? source->Actor() : nullptr) actor->SetPouring(_started);
}

void PourOnLevelStart::OnLevelStart(Engine::Object*, const Tavoro::Common::LevelStartEvent&) {
    _started = true;
    ApplyToEmitter();
}

}  // namespace Brisklet::Game
