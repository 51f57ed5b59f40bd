/*
 * Enters the mesh holder in the type registry, declaring no base.
 */
#include "engine/graphics/MeshFilter.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void MeshFilter::RegisterType(TypeRegistry& registry) {
    registry.Component<MeshFilter>("MeshFilter");
}

}  // namespace Engine
