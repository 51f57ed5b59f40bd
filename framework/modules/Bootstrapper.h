#pragma once
// The framework's start-up entry: before the first scene loads, finds the one ModuleRegistry
// at the resource path "ModuleRegistry" and bootstraps it.
//
//   Bootstrapper::Install();   // once, in the application's start-up, before Runtime::Start
namespace Brisklet::Tavoro::Common::ModuleManagement {

class Bootstrapper {
public:
    /// Registers the bootstrap as a before-first-scene start-up hook.
    static void Install();

private:
    /// Loads the registry with LoadSingleResource and runs its two passes; exceptions propagate.
    static void Bootstrap();
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
