/*
 * Resolves a UI element's layout to a rect and a scale by walking up to the outermost canvas, then
 * placing each object inside its parent's frame on the way back down. Nothing is cached, so each
 * query costs a walk up the hierarchy and sees the current anchors, sizes and scales.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

// A resolved rect together with the screen or plane units per local unit that children inherit.
struct Frame {
    Rect rect;
    Vector2 scale{1.0f, 1.0f};
};

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

const GameObject* ParentOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

Frame RootFrame(const Canvas& canvas) {
    if (canvas.renderMode == RenderMode::ScreenSpace) {
        float s = canvas.scaleFactor();
        return {{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                {s, s}};
    }
    // A world-space canvas measures in its own plane, so its rect is taken unscaled; without a
    // RectTransform it is empty.
    const RectTransform* rt = canvas.GetComponent<RectTransform>();
    return {rt ? rt->rect() : Rect{}, {1.0f, 1.0f}};
}

Frame Place(const Frame& parent, const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // A plain object between UI elements is transparent to layout: its children see the parent's
    // frame, and its local scale is ignored.
    if (!rt) return parent;
    Vector3 local = object.transform().localScale();
    Vector2 ownScale = Mul(parent.scale, {local.x, local.y});
    Vector2 anchorLow = parent.rect.min() + Mul(parent.rect.size(), rt->anchorMin);
    Vector2 anchorHigh = parent.rect.min() + Mul(parent.rect.size(), rt->anchorMax);
    Vector2 span = anchorHigh - anchorLow;
    // The offset uses the parent's scale, not the element's own, so scaling an element leaves its
    // pivot in place.
    Vector2 pivotPoint = anchorLow + Mul(span, rt->pivot) + Mul(rt->anchoredPosition, parent.scale);
    Vector2 size = Mul(span, {local.x, local.y}) + Mul(rt->sizeDelta, ownScale);
    // In a 1000 by 500 parent at the origin with scale 2, anchors (0.5, 0), position (0, 120),
    // size (400, 160), a centred pivot and local scale 1, the pivot lands at (500, 240), the size
    // is (800, 320) and the low corner (100, 80).
    Vector2 low = pivotPoint - Mul(size, rt->pivot);
    return {{low.x, low.y, size.x, size.y}, ownScale};
}

Frame FrameBelow(const GameObject& object, const GameObject* root) {
    if (&object == root) return RootFrame(*object.GetComponent<Canvas>());
    const GameObject* parent = ParentOf(object);
    // Without a canvas, root is null and the recursion ends at the topmost object, placed in an
    // empty rect of scale 1.
    return Place(parent ? FrameBelow(*parent, root) : Frame{}, object);
}

Frame FrameOf(const GameObject& object) {
    const GameObject* root = nullptr;
    // No early exit: the last match wins, so a nested canvas is laid out like an ordinary element.
    for (const GameObject* go = &object; go; go = ParentOf(*go))
        if (go->GetComponent<Canvas>()) root = go;
    return FrameBelow(object, root);
}

}  // namespace

Rect RectTransform::ScreenRect() const {
    return FrameOf(gameObject()).rect;
}
Vector2 RectTransform::ScreenScale() const {
    return FrameOf(gameObject()).scale;
}

Rect RectTransform::rect() const {
    // The pivot is the origin: width 100 with pivot 0.5 spans -50 to 50.
    return {-sizeDelta.x * pivot.x, -sizeDelta.y * pivot.y, sizeDelta.x, sizeDelta.y};
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    return FrameOf(object).rect;
}
Vector2 RectTransform::ScreenScaleOf(const GameObject& object) {
    return FrameOf(object).scale;
}

void RectTransform::RegisterType(TypeRegistry& registry) {
    registry.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine
