#pragma once
// A coloured shape on a canvas, optionally drawn only in part (filled), as health
// bars, progress rings and coin icons are. The shapes are built in or registered
// by the game (ImageFigures); the renderer draws them from this state.
//
//   image->shape = ImageShape::Circle;
//   image->type = ImageType::Filled;
//   image->fillMethod = FillMethod::Radial360;
//   image->SetFillAmount(0.25f);   // a quarter of the disc, clamped to 0..1
#include "engine/math/Scalar.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class TypeRegistry;

/// The built-in shapes an image draws inside its rect; the figures the game registers (ImageFigures)
/// take the values from FirstFigure on.
enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ring, FirstFigure = 16 };
/// Whole shape or a filled part of it.
enum class ImageType { Simple, Filled };
/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    /// Registers the component and its shape, type and fill enums with the type registry.
    static void RegisterType(TypeRegistry& registry);

    ImageShape shape = ImageShape::Rectangle;        ///< what is drawn inside the rect
    ImageType type = ImageType::Simple;              ///< whole or filled
    FillMethod fillMethod = FillMethod::Horizontal;  ///< direction of the fill
    int fillOrigin = 0;  ///< horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1
                         ///< right, 2 top, 3 left
    bool fillClockwise = true;   ///< direction of a radial fill
    float cornerRadius = 16.0f;  ///< corner radius of a rounded rectangle, in canvas units
    float ringThickness = 8.0f;  ///< width of a ring, and of a coin's rim, in canvas units

    /// How much of the shape is drawn when filled, 0..1 (content values outside read clamped).
    float fillAmount() const { return Scalar::Clamp01(_fillAmount); }
    /// Sets the fill amount, held within 0..1.
    void SetFillAmount(float amount);
    /// The part of the rect a horizontal or vertical fill shows (the whole rect otherwise).
    Rect FilledRect() const;
    /// Angle in degrees (counter-clockwise from +x) where a radial fill begins.
    float RadialStartDegrees() const;
    /// Round shapes (a figure by its outline) are hit inside their ellipse only; the others on their rect.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    float _fillAmount = 1.0f;
};

}  // namespace Engine
