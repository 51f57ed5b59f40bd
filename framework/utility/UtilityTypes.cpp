/*
 * Passes the caller's registry on to the utility component's own RegisterType.
 */
#include "framework/utility/UtilityTypes.h"

#include "framework/utility/TriggerEventAdapter.h"

namespace Brisklet::Tavoro::Common {

void RegisterUtilityTypes(Engine::TypeRegistry& registry) {
    Utility::TriggerEventAdapter::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
