/*
 * Passes one registry to each component's own RegisterType, which holds the names and members
 * exposed to content.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    Animator::RegisterType(registry);
    ParticleEffect::RegisterType(registry);
}

}  // namespace Engine
