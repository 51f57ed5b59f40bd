/*
 * Works out a graphic's drawn colour, screen rect and hit test on each call from its own fields
 * and its place in the hierarchy, keeping no cached result.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Color Graphic::DrawColor() const {
    Color c = color * _tint;
    // Groups scale alpha only: alpha 0.8 under an effective 0.5 becomes 0.4.
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

Rect Graphic::ScreenRect() const {
    return RectTransform::ScreenRectOf(gameObject());
}
Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}
bool Graphic::IsRaycastLocationValid(Vector2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

void Graphic::RegisterType(TypeRegistry& registry) {
    registry.Component<Graphic>("Graphic")
        .Inherit<Behaviour>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
