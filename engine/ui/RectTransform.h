#pragma once
// Layout of a UI element inside its parent: anchors, pivot, anchored position and
// size, in the units of its canvas (reference pixels for a scaled screen canvas).
// It sits beside the object's Transform as a companion component; the Transform's
// local x/y scale scales the element about its pivot.
//
//   auto* rt = button->AddComponent<Engine::RectTransform>();
//   rt->anchorMin = rt->anchorMax = {0.5f, 0.0f};   // bottom centre of the parent
//   rt->anchoredPosition = {0, 120};
//   rt->sizeDelta = {400, 160};
//   Engine::Rect onScreen = rt->ScreenRect();
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

class TypeRegistry;
class GameObject;

class RectTransform final : public Component {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Vector2 anchorMin{0.5f, 0.5f};  ///< lower-left anchor as a fraction of the parent rect
    Vector2 anchorMax{0.5f, 0.5f};  ///< upper-right anchor as a fraction of the parent rect
    Vector2 pivot{
        0.5f,
        0.5f};  ///< the point of the element, as a fraction of its size, that sits at the anchored position
    Vector2 anchoredPosition;           ///< offset of the pivot from the anchor reference point
    Vector2 sizeDelta{100.0f, 100.0f};  ///< size added to the distance between the anchors

    /// The element's rect: screen pixels under a screen-space canvas, canvas-plane units under a world-space
    /// one.
    Rect ScreenRect() const;
    /// Pixels (or plane units) per unit of this element's own coordinates, scale included.
    Vector2 ScreenScale() const;
    /// Centre-to-corner rect of the element in its own units (size and pivot only).
    Rect rect() const;

    /// The rect of any object: its RectTransform's, or its parent's when it has none.
    static Rect ScreenRectOf(const GameObject& object);
    /// The scale of any object, as ScreenScale().
    static Vector2 ScreenScaleOf(const GameObject& object);
};

}  // namespace Engine
