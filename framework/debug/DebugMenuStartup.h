#pragma once
// Start-up of the debug menu's hidden trigger and the registration of the
// debug types. In release builds (HONEY_DEVELOPMENT_BUILD 0) the trigger does
// not exist: the install call adds nothing and only DebugMenu is registered.
//
//   Brisklet::Tavoro::Common::RegisterDebugTypes(Engine::TypeRegistry::Global());
//   Brisklet::Tavoro::Common::InstallDebugMenuTrigger();   // before Runtime::Start
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Development builds: registers the after-first-scene-load entry that creates the trigger in editor runs and
/// development builds (an open menu brings its ImGui window itself). Release builds: nothing.
void InstallDebugMenuTrigger();

/// Registers DebugMenu and, in development builds, DebugMenuSecretTrigger with its Pivot enum.
void RegisterDebugTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
