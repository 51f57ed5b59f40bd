#pragma once
// Registers the UI components, their enums and the colour block record with the type registry. Call it
// after RegisterEngineTypes (the components inherit Behaviour's entry).
//
//   Engine::RegisterUiTypes(Engine::TypeRegistry::Global());
namespace Engine {

class TypeRegistry;

/// Registers Canvas, CanvasGroup, RectTransform, Graphic, Image, TextLabel, Selectable, Button, Dropdown,
/// Joystick with their enums and records.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
