#pragma once
// Registers the pointer input handlers and the demo runner controller with the content type registry.
// Call it after Engine::RegisterEngineTypes.
//
//   Brisklet::Common::Input::RegisterInputTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Common::Input {

/// Registers SinglePointerInputHandler, SinglePointerRunnerInputHandler, RunnerController.
void RegisterInputTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Common::Input
