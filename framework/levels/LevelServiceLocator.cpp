/*
 * Keeps one registered instance for each kind of level service and connects LevelStartEvent to the
 * active loader. The three registration methods share the Register template, so a repeated or
 * conflicting registration is treated alike for all of them. The function handed to
 * LevelStartEvent looks the loader up when it is called, so it reports the indices of that moment.
 */
#include "framework/levels/LevelServiceLocator.h"

#include <string>
#include <typeinfo>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "framework/core/FormattedName.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/levels/ProgressionManager.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

namespace {

/// Registers service in slot, with the texts that name the kind of service ("level loader").
template <class T>
void Register(Engine::Ref<T>& slot, T* service, const std::string& kind, const std::string& kindPlural) {
    // Must precede the test for an occupied slot, or a repeated registration would throw instead
    // of warn. It also keeps null away from the typeid expression below: null equals an empty slot
    // here, and with an occupied slot it throws.
    if (slot.get() == service) {
        Engine::Log::Warning("LevelServiceLocator: The same " + kind +
                             " is trying to register itself again. Ignoring.");
        return;
    }
    if (slot)
        throw Core::TavoroCommonException(
            "LevelServiceLocator: Multiple " + kindPlural +
            " detected! Check the module registry and make sure there is only one " + kind + " registered.");
    // For a loader, typeid on the dereferenced pointer yields the concrete class, not
    // ILevelLoader, so the line shows which one became active.
    Engine::Log::Info("LevelServiceLocator: Registering " + kind + " (" +
                      Utility::Extensions::GetFormattedName(typeid(*service)) + ")");
    slot = service;
}

/// LevelStartEvent::CurrentLevel: the active loader's current real and virtual index.
LevelStartEvent CurrentLevelOfActiveLoader() {
    const ILevelLoader* loader = LevelServiceLocator::Instance().ActiveLoader();
    if (!loader) throw Core::TavoroCommonException("LevelServiceLocator: No level loader is registered!");
    return LevelStartEvent(loader->CurrentLevelIndex(), loader->VirtualCurrentLevelIndex());
}

}  // namespace

// Defined here, where ProgressionManager is a complete type; the header only forward-declares it.
ProgressionManager* LevelServiceLocator::ActiveProgressionManager() const {
    return _activeProgressionManager.get();
}

void LevelServiceLocator::RegisterActiveLoader(ILevelLoader* levelLoader) {
    Register(_activeLoader, levelLoader, "level loader", "level loaders");
    // Also runs after a repeated registration, which merely sets the same function again. A
    // conflicting loader throws in Register and never gets this far.
    LevelStartEvent::SetCurrentLevelSource(&CurrentLevelOfActiveLoader);
}

void LevelServiceLocator::RegisterActiveDatabase(ILevelDatabase* levelDatabase) {
    Register(_activeDatabase, levelDatabase, "level database", "level databases");
}

void LevelServiceLocator::RegisterActiveProgressionManager(ProgressionManager* progressionManager) {
    Register(_activeProgressionManager, progressionManager, "progression manager", "progression managers");
}

void LevelServiceLocator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<LevelServiceLocator>(TypeName);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
