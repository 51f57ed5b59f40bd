#pragma once
// A host for routines of code that is not a component (modules): one instance that lives across scene loads
// for the rest of the process.
#include "engine/content/GlobalSingleton.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

class GlobalBehaviourSurrogate final : public Engine::GlobalSingleton<GlobalBehaviourSurrogate> {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Tavoro::Common::Utility
