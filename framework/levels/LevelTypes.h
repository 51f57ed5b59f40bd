#pragma once
// Registers the level-management types with the content type registry: the locator, the progression
// manager, both databases and loaders with their enums, and LoadFirstLevelOnInit. A game lists the ones
// it uses in its ModuleRegistry.
//
//   Brisklet::Tavoro::Common::LevelManagement::RegisterLevelTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

/// Registers LevelServiceLocator, ProgressionManager, PrefabLevelDatabase, SceneLevelDatabase,
/// PrefabLevelLoader, SceneLevelLoader, LoadFirstLevelOnInit and the loaders' enums.
void RegisterLevelTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common::LevelManagement
