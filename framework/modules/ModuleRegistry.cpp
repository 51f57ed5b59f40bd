/*
 * Runs the listed modules through two complete loops, so second-pass work can rely on the
 * first-pass work of modules listed later as well as earlier.
 */
#include "framework/modules/ModuleRegistry.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

namespace {
Module& ModuleAt(const std::vector<Engine::Ref<Module>>& modules, size_t index) {
    Module* module = modules[index].get();
    if (!module)
        throw Core::TavoroCommonException(
            "ModuleRegistry: the module at index " + std::to_string(index) +
            " is empty! Assign a module asset to every slot of the ModuleRegistry.");
    return *module;
}
}  // namespace

void ModuleRegistry::Bootstrap() {
    // Slots are checked only when reached: if slot 2 is empty, modules 0 and 1 have already run
    // Init when the exception leaves, and no second pass starts.
    for (size_t i = 0; i < modules.size(); ++i) ModuleAt(modules, i).Bootstrap();
    for (size_t i = 0; i < modules.size(); ++i) ModuleAt(modules, i).BootstrapSecondPass();
}

void ModuleRegistry::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<Module>(Module::TypeName);
    registry.Configuration<ModuleRegistry>(TypeName).Field("modules", &ModuleRegistry::modules);
}

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
