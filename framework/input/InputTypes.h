#pragma once
// Registers the pointer-input components with the content type registry, so
// that scenes and templates can place them and wire a RunnerController to its
// handler. Call it once at start-up after Engine::RegisterUiTypes.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Common::Input {

/// Registers SinglePointerInputHandler (abstract), SinglePointerRunnerInputHandler and RunnerController.
void RegisterInputTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Common::Input
