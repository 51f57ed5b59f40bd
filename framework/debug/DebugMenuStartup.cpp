/*
 * Defers creation of the trigger to an engine start-up hook and registers the debug types
 * separately.
 */
#include "framework/debug/DebugMenuStartup.h"

#include "engine/core/Application.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuSecretTrigger.h"

namespace Brisklet::Tavoro::Common {

void InstallDebugMenuTrigger() {
#if HONEY_DEVELOPMENT_BUILD
    // OnRuntimeMethodLoad is private, so taking its address here relies on the trigger's friend
    // declaration for this function.
    Engine::Application::AddStartupHook(Engine::StartupMoment::AfterFirstSceneLoad,
                                        &DebugMenuSecretTrigger::OnRuntimeMethodLoad);
#endif
}

void RegisterDebugTypes(Engine::TypeRegistry& registry) {
    DebugMenu::RegisterType(registry);
#if HONEY_DEVELOPMENT_BUILD
    DebugMenuSecretTrigger::RegisterType(registry);
#endif
}

}  // namespace Brisklet::Tavoro::Common
