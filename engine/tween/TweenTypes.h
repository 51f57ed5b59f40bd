#pragma once
// Registers the tween library's content types: the Ease enum, by member name, that tween settings name.
//
//   Engine::RegisterTweenTypes(Engine::TypeRegistry::Global());
//   { "ease": "OutBack" }
namespace Engine {

class TypeRegistry;

/// Registers the enum Ease with every easing function's name.
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Engine
