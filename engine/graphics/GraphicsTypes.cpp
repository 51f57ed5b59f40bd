/*
 * Gathers the registration of the graphics components into one call, handing the same registry to
 * each component's own RegisterType in turn.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Engine {

void RegisterGraphicsTypes(TypeRegistry& registry) {
    MeshFilter::RegisterType(registry);
    MeshRenderer::RegisterType(registry);
    SkinnedMeshRenderer::RegisterType(registry);
    Light::RegisterType(registry);
}

}  // namespace Engine
