/*
 * Binds the hazard components and their tunable fields to the string names that content uses. A
 * field added to a component stays unknown to the registry until it is also listed here.
 */
#include "game/hazards/HazardTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/hazards/Cake.h"
#include "game/hazards/Food.h"
#include "game/hazards/HealthBarController.h"
#include "game/hazards/Stair.h"
#include "game/hazards/TeleportAreaEntry.h"
#include "game/hazards/TeleportAreaExit.h"

namespace Brisklet::Game {

void RegisterHazardTypes(Engine::TypeRegistry& registry) {
    registry.Component<Food>("Food")
        .Field("price", &Food::price)
        .Field("size", &Food::size)
        .Field("capacity", &Food::capacity)
        .Method("PlayFoodAnimation", &Food::PlayFoodAnimation);
    registry.Component<Cake>("Cake");
    registry.Component<Stair>("Stair");
    // The two teleport sides use different field names for their partner, so content written for
    // one type does not fit the other unchanged.
    registry.Component<TeleportAreaEntry>("TeleportAreaEntry")
        .Field("targetTeleportExit", &TeleportAreaEntry::targetTeleportExit);
    registry.Component<TeleportAreaExit>("TeleportAreaExit").Field("targetTeleport", &TeleportAreaExit::targetTeleport);
    // coolingDown and isActive also change at run time, so content sets just their starting state.
    registry.Component<HealthBarController>("HealthBarController")
        .Field("cooldown", &HealthBarController::cooldown)
        .Field("cooldownBar", &HealthBarController::cooldownBar)
        .Field("waitTime", &HealthBarController::waitTime)
        .Field("coolingDown", &HealthBarController::coolingDown)
        .Field("isActive", &HealthBarController::isActive);
}

}  // namespace Brisklet::Game
