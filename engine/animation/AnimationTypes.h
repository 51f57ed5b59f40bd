#pragma once
// Registers the animation and effect components with the content type registry.
namespace Engine {

class TypeRegistry;

/// Registers Animator (speed; SetTrigger for event lists), SkinnedMeshRenderer and ParticleEffect
/// (playOnAwake, loop, duration; Play and Stop for event lists).
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
