/*
 * Answers geometric questions about an image: which part of its rect a straight fill shows, where
 * a radial fill starts and whether a point hits the shape. Each answer is derived from the current
 * fields and screen rect. The hit test follows the shape alone, so the unfilled part of an image
 * still takes pointers.
 */
#include "engine/ui/Image.h"

#include "engine/content/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/ImageFigures.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = Scalar::Clamp01(amount);
}

Rect Image::FilledRect() const {
    Rect r = ScreenRect();
    if (type != ImageType::Filled || fillMethod == FillMethod::Radial360) return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * fillAmount();
        // The right edge stays put for origin 1: with x 100, width 200 and amount 0.25, w is 50
        // and the strip starts at 250 instead of 100.
        return {fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height};
    }
    float h = r.height * fillAmount();
    return {r.x, fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h};
}

float Image::RadialStartDegrees() const {
    static constexpr float OriginDegrees[] = {270.0f, 0.0f, 90.0f, 180.0f};
    // The clamp keeps a stray origin inside the table; 7 reads the last entry, 180.
    return OriginDegrees[Scalar::Clamp(fillOrigin, 0, 3)];
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    const ImageShape outline = ImageFigures::OutlineOf(shape);
    const bool round = outline == ImageShape::Circle || outline == ImageShape::Ring;
    Rect r = ScreenRect();
    if (!round) return r.Contains(screenPoint);
    // An empty rect has no ellipse and would divide by zero below.
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    Vector2 d = screenPoint - r.center();
    // Dividing by the half-sizes maps the ellipse to a unit circle. In a 200 by 100 rect, offset
    // (80, 40) gives 0.64 + 0.64 = 1.28, a miss although the rect contains it. A ring's hole
    // counts as hit.
    float nx = d.x / (r.width * 0.5f);
    float ny = d.y / (r.height * 0.5f);
    return nx * nx + ny * ny <= 1.0f;
}

void Image::RegisterType(TypeRegistry& registry) {
    ImageFigures::RegisterShapeNames(registry);
    registry.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    registry.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial360", FillMethod::Radial360}});
    registry.Component<Image>("Image")
        .Inherit<Graphic>()
        .Field("shape", &Image::shape)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("ringThickness", &Image::ringThickness)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace Engine
