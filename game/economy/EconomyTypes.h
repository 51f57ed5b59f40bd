#pragma once
// Registers the economy's components with the content type registry (after the engine registrations).
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers CoinManager, CoinText (coinText), Dollar (dollarPrice), SellArea (player, dolarPrefab,
/// dolarSpawnTransform, honeyParent) and UpgradeArea.
void RegisterEconomyTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
