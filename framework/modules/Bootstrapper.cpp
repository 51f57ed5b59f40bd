/*
 * Ties module bootstrapping to engine start-up: Install only registers a callback, and the
 * registry lookup waits until that hook runs, so a missing or duplicated asset throws then.
 */
#include "framework/modules/Bootstrapper.h"

#include "engine/core/Application.h"
#include "framework/modules/LoadSingleResource.h"
#include "framework/modules/ModuleRegistry.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

void Bootstrapper::Install() {
    Engine::Application::AddStartupHook(Engine::StartupMoment::BeforeFirstSceneLoad,
                                        &Bootstrapper::Bootstrap);
}

void Bootstrapper::Bootstrap() {
    Utility::Utils::LoadSingleResource<ModuleRegistry>("ModuleRegistry").Bootstrap();
}

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
