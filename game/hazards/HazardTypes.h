#pragma once
// Registers the food, cake, stair, teleport and health-bar components with the content type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers Food (price, size, capacity), Cake, Stair, TeleportAreaEntry (targetTeleportExit),
/// TeleportAreaExit (targetTeleport) and HealthBarController (cooldown, cooldownBar, waitTime, coolingDown,
/// isActive).
void RegisterHazardTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
