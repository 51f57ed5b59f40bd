/*
 * Passes one registry to each vacuum component's own registration function in turn, so a further
 * component becomes known to that registry by adding its call here.
 */
#include "game/vacuum/VacuumTypes.h"

#include "game/vacuum/Emitter.h"
#include "game/vacuum/HoneyBackPackController.h"
#include "game/vacuum/HoneySource.h"
#include "game/vacuum/ParticleKiller.h"
#include "game/vacuum/PourOnLevelStart.h"

namespace Brisklet::Game {

void RegisterVacuumTypes(Engine::TypeRegistry& registry) {
    ParticleKiller::RegisterType(registry);
    HoneyBackPackController::RegisterType(registry);
    Emitter::RegisterType(registry);
    PourOnLevelStart::RegisterType(registry);
    HoneySource::RegisterType(registry);
}

}  // namespace Brisklet::Game
