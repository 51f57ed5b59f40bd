#include "game/vacuum/VacuumTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/vacuum/Emitter.h"
#include "game/vacuum/HoneyBackPackController.h"
#include "game/vacuum/ParticleKiller.h"
#include "game/vacuum/PourOnLevelStart.h"

namespace Brisklet::Game {

void Emitter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Emitter>("Emitter").Inherit<Engine::Behaviour>();
}

void RegisterVacuumTypes(Engine::TypeRegistry& registry) {
    ParticleKiller::RegisterType(registry);
    HoneyBackPackController::RegisterType(registry);
    Emitter::RegisterType(registry);
    PourOnLevelStart::RegisterType(registry);
}

}  // namespace Brisklet::Game
