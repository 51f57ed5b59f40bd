#pragma once
// Registers the UI components, their enums and the colour block record with the
// type registry, so that templates can place and wire them. Call it once at
// start-up after RegisterEngineTypes (the components inherit Behaviour's entry).
namespace Engine {

class TypeRegistry;

/// Registers Canvas, CanvasGroup, RectTransform, Graphic, Image, TextLabel, Selectable, Button, Dropdown,
/// Joystick, ColorBlock and the UI enums.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
