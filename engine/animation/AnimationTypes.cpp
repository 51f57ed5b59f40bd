/*
 * Binds the animation components to the names by which content refers to them, along with the
 * fields it may set and the methods it may call.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Component<Animator>("Animator")
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger);
    // Registered by name alone: neither its mesh nor its weights are exposed as fields here.
    registry.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Component<ParticleEffect>("ParticleEffect")
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("loop", &ParticleEffect::loop)
        .Field("duration", &ParticleEffect::duration)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace Engine
