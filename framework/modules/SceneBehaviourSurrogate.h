#pragma once
// A host for routines of code that is not a component (modules): one instance that dies with its scene; the
// next request makes a new one in the active scene.
#include "engine/content/SceneSingleton.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

class SceneBehaviourSurrogate final : public Engine::SceneSingleton<SceneBehaviourSurrogate> {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Tavoro::Common::Utility
