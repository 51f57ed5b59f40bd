/*
 * Enters the light in the type registry with Behaviour as base.
 */
#include "engine/graphics/Light.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void Light::RegisterType(TypeRegistry& registry) {
    registry.Component<Light>("Light").Inherit<Behaviour>();
}

}  // namespace Engine
