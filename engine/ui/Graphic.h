#pragma once
// Base of everything a canvas draws (images, text labels). Holds the colour, the
// tint a selectable applies to it and whether pointers hit it. The colour the
// renderer uses is DrawColor(): colour x tint, alpha x the canvas groups' alpha.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

class TypeRegistry;
class Canvas;

class Graphic : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Color color = Color::White();  ///< base colour
    bool raycastTarget = true;     ///< pointers hit it (and stop there)

    /// The tint set by a selectable's colour transition (white when none).
    Color tint() const { return _tint; }
    /// Sets the tint (selectables call this on their state changes).
    void SetTint(Color tint) { _tint = tint; }
    /// Colour to draw with: colour x tint, alpha multiplied by the canvas groups above.
    Color DrawColor() const;
    /// Rect on screen (see RectTransform::ScreenRect).
    Rect ScreenRect() const;
    /// The nearest canvas at or above this object, or nullptr.
    Canvas* canvas() const;
    /// Whether a screen point hits this graphic; the default is its rect.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

private:
    Color _tint = Color::White();
};

}  // namespace Engine
