#pragma once
// Registers the level-management types with the content type registry: the
// locator, the progression manager, both databases and loaders with their enums,
// and LoadFirstLevelOnInit. A game lists the ones it uses in its ModuleRegistry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

/// Registers every level-management type that content can name.
void RegisterLevelTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common::LevelManagement
