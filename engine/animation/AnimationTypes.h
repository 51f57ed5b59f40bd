#pragma once
// Registers the animation and effect components with the content type registry.
//
//   Engine::RegisterAnimationTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers Animator, ParticleEffect.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace Engine
