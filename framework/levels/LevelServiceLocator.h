#pragma once
// Holds the active level loader, level database and progression manager, so the
// game reaches them through interfaces without knowing the concrete types.
//
//   LevelServiceLocator::Instance().ActiveLoader()->ReloadCurrentLevel();
//
// Each service registers itself during the module bootstrap: the loader and the
// progression manager in the first pass (so the locator must be listed before
// them), the database in the second.
#include "engine/core/Ref.h"
#include "framework/levels/ILevelDatabase.h"
#include "framework/levels/ILevelLoader.h"
#include "framework/modules/SingletonModule.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

class ProgressionManager;

class LevelServiceLocator : public ModuleManagement::SingletonModule<LevelServiceLocator> {
public:
    /// Registers the configuration asset with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    static constexpr const char* TypeName = "LevelServiceLocator";
    static constexpr const char* MenuName = "Brisk Let/LevelServiceLocator";

    /// The registered loader, or nullptr.
    ILevelLoader* ActiveLoader() const { return _activeLoader.get(); }
    /// The registered database, or nullptr.
    ILevelDatabase* ActiveDatabase() const { return _activeDatabase.get(); }
    /// The registered progression manager, or nullptr.
    ProgressionManager* ActiveProgressionManager() const;

    /// Registers the loader; the same one again only warns, another one throws TavoroCommonException.
    void RegisterActiveLoader(ILevelLoader* levelLoader);
    /// Registers the database; the same one again only warns, another one throws TavoroCommonException.
    void RegisterActiveDatabase(ILevelDatabase* levelDatabase);
    /// Registers the progression manager; the same one again only warns, another one throws.
    void RegisterActiveProgressionManager(ProgressionManager* progressionManager);

private:
    Engine::Ref<ILevelLoader> _activeLoader;
    Engine::Ref<ILevelDatabase> _activeDatabase;
    Engine::Ref<ProgressionManager> _activeProgressionManager;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
