/*
 * Destroys the scene object it sits on when the inherited start-up check calls PerformAction,
 * logging a warning first in either mode.
 */
#include "framework/modules/DestroyOnInit.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brisklet::Tavoro::Common::Utility {

void DestroyOnInit::PerformAction() {
    Engine::GameObject& target = gameObject();
    if (immediate) {
        // The message is logged before the destroy call because it reads the target's name, which
        // needs a live object.
        Engine::Log::Warning("DestroyOnInit: calling DestroyImmediate on " + target.name() + " gameObject.");
        Engine::Object::DestroyImmediate(&target);
    } else {
        Engine::Log::Warning("DestroyOnInit: calling Destroy on " + target.name() + " gameObject.");
        Engine::Object::Destroy(&target);
    }
}

void DestroyOnInit::RegisterType(Engine::TypeRegistry& registry) {
    // Inherit ties in the base registration, which is where actionTime is described.
    registry.Component<DestroyOnInit>("DestroyOnInit")
        .Inherit<InitActionBehaviour>()
        .Field("immediate", &DestroyOnInit::immediate);
}

}  // namespace Brisklet::Tavoro::Common::Utility
