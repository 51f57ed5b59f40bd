/*
 * Calls RegisterType of each concrete hazard component in turn. TeleportArea is left out because
 * it is abstract: its entry and exit classes are what content can create.
 */
#include "game/hazards/HazardTypes.h"

#include "game/hazards/Cake.h"
#include "game/hazards/Food.h"
#include "game/hazards/HealthBarController.h"
#include "game/hazards/Stair.h"
#include "game/hazards/TeleportAreaEntry.h"
#include "game/hazards/TeleportAreaExit.h"

namespace Brisklet::Game {

void RegisterHazardTypes(Engine::TypeRegistry& registry) {
    Food::RegisterType(registry);
    Cake::RegisterType(registry);
    Stair::RegisterType(registry);
    TeleportAreaEntry::RegisterType(registry);
    TeleportAreaExit::RegisterType(registry);
    HealthBarController::RegisterType(registry);
}

}  // namespace Brisklet::Game
