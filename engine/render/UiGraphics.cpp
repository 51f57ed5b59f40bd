/*
 * Turns UI images and text labels into canvas drawing calls in screen units. ShapeOf translates an
 * image's settings into one canvas shape; DrawImage draws that shape directly or, for a registered
 * figure, passes it to DrawFigure as the outline from which the parts take their colour and
 * placement. DrawLabel lays out text line by line inside the label's rect. The canvas must already
 * have been begun, with the same canvasToClip that is given to DrawImage.
 */
#include "engine/render/UiGraphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFigures.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Engine::UiGraphics {

namespace {

using Fill = CanvasRenderer::FillMethod;

Fill FillOf(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal:
            return Fill::Horizontal;
        case FillMethod::Vertical:
            return Fill::Vertical;
        case FillMethod::Radial360:
            return Fill::Radial360;
    }
    return Fill::None;
}

// Quarter turns clockwise from the top for the image's radial origins (0 bottom, 1 right, 2 top, 3 left).
int RadialStart(int fillOrigin) {
    static constexpr int Turns[] = {2, 1, 0, 3};
    // Origin 0 (bottom) maps to 2 quarter turns, and out-of-range origins are clamped to the
    // nearest end: 7 is treated as 3.
    return Turns[std::clamp(fillOrigin, 0, 3)];
}

Color Shaded(Color color, float shade) {
    return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

// The parts of a registered figure; outline is the image's own shape (its rect, fill and colour).
void DrawFigure(CanvasRenderer& canvas, const ImageFigures::Figure& figure, const Image& image,
                const CanvasRenderer::Shape& outline, const Matrix4& canvasToClip) {
    using Kind = ImageFigures::Part::Kind;
    // The parts' box, fitted and centred in the rect: one box unit is `unit` canvas units.
    const float unit = std::min(outline.size.x / figure.box.x, outline.size.y / figure.box.y);
    // A 2 x 1 box in a 100 x 80 rect gives unit = min(50, 80) = 50, so the figure covers 100 x 50
    // and starts 15 above the rect's lower edge.
    const Vector2 origin = outline.min + 0.5f * (outline.size - figure.box * unit);
    for (const ImageFigures::Part& part : figure.parts) {
        const Color color = Shaded(outline.color, part.shade);
        const Vector2 centre = origin + part.centre * unit;
        switch (part.kind) {
            case Kind::Outline:
            case Kind::Rim: {
                // Copying the outline carries its fill settings along, so a partial fill cuts
                // these parts but not the discs and squares.
                CanvasRenderer::Shape shape = outline;
                shape.color = color;
                if (part.kind == Kind::Rim)
                    shape.ringThickness =
                        image.ringThickness * RectTransform::ScreenScaleOf(image.gameObject()).x;
                canvas.DrawShape(shape);
                break;
            }
            case Kind::Disc:
                canvas.DrawCircle(centre, part.size * unit, color);
                break;
            case Kind::Square: {
                const float side = part.size * unit;
                // A rotation needs its own matrix, so the canvas is ended and begun again with one
                // that turns the square about its centre. The second End and Begin restore
                // canvasToClip for the parts and images that follow.
                canvas.End();
                canvas.Begin(canvasToClip *
                             Matrix4::TRS({centre.x, centre.y, 0.0f},
                                          Quaternion::AngleAxis(part.degrees, Vector3::Forward()),
                                          Vector3::One()));
                canvas.DrawRect({-0.5f * side, -0.5f * side}, {side, side}, color);
                canvas.End();
                canvas.Begin(canvasToClip);
                break;
            }
        }
    }
}

}  // namespace

CanvasRenderer::Shape ShapeOf(const Image& image) {
    const Rect rect = image.ScreenRect();
    const float unit = RectTransform::ScreenScaleOf(image.gameObject()).x;
    CanvasRenderer::Shape shape{rect.min(), rect.size(), image.DrawColor()};
    // Half the shorter side is the largest radius that fits: a 200 x 100 rect gets 50, which makes
    // a circle shape a capsule unless its rect is square.
    const float round = 0.5f * std::min(rect.width, rect.height);
    switch (ImageFigures::OutlineOf(image.shape)) {
        case ImageShape::RoundedRectangle:
            shape.cornerRadius = image.cornerRadius * unit;
            break;
        case ImageShape::Circle:
            shape.cornerRadius = round;
            break;
        case ImageShape::Ring:
            shape.cornerRadius = round;
            shape.ringThickness = image.ringThickness * unit;
            break;
        default:  // a rectangle
            break;
    }
    // Images of other types keep the shape's default fill fields.
    if (image.type != ImageType::Filled) return shape;
    shape.fillMethod = FillOf(image.fillMethod);
    shape.fillAmount = image.fillAmount();
    if (shape.fillMethod == Fill::Radial360) {
        shape.radialStart = RadialStart(image.fillOrigin);
        // For radial fills the starting side goes into radialStart, and fillOrigin carries the
        // direction instead: 0 clockwise, 1 counter-clockwise.
        shape.fillOrigin = image.fillClockwise ? 0 : 1;
    } else {
        shape.fillOrigin = image.fillOrigin;
    }
    return shape;
}

void DrawImage(CanvasRenderer& canvas, const Image& image, const Matrix4& canvasToClip) {
    CanvasRenderer::Shape shape = ShapeOf(image);
    // Stopping at empty sizes also keeps DrawFigure from working with a zero or negative unit.
    if (shape.color.a <= 0.0f || shape.size.x <= 0.0f || shape.size.y <= 0.0f) return;
    if (const ImageFigures::Figure* figure = ImageFigures::Find(image.shape)) {
        DrawFigure(canvas, *figure, image, shape, canvasToClip);
        return;
    }
    canvas.DrawShape(shape);
}

void DrawLabel(CanvasRenderer& canvas, const Font& font, const TextLabel& label) {
    const Color color = label.DrawColor();
    if (label.text.empty() || color.a <= 0.0f) return;
    const Rect rect = label.ScreenRect();
    // Converts font pixels to screen units: a font size of 24 at screen scale 2, with a font pixel
    // height of 48, gives a scale of 1.
    const float scale =
        label.fontSize * RectTransform::ScreenScaleOf(label.gameObject()).y / font.PixelHeight();
    if (scale <= 0.0f) return;
    const std::string_view text = label.text;
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    const float ascent = font.Ascent() * scale;
    const float blockHeight = ascent + font.Descent() * scale + (lines - 1.0f) * font.LineHeight() * scale;
    // Y grows upwards, so anchor 0 puts the block at the bottom of the rect and 1 at the top. With
    // rect.y 0, height 100, ascent 16, descent 4, line height 24 and two lines, the block is 44
    // high; anchor 0.5 gives a first baseline of 28 + 44 - 16 = 56 and a second of 32.
    float baseline = rect.y + (rect.height - blockHeight) * label.VerticalAnchor() + blockHeight - ascent;
    // The <= lets text ending in a newline produce a last empty line, matching the count above.
    // After the final line, start becomes size + 1 and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Each line is measured and anchored by itself, so lines of different widths are aligned
        // separately.
        const float x = rect.x + (rect.width - font.Measure(line, scale)) * label.HorizontalAnchor();
        canvas.DrawText(font, line, {x, baseline}, scale, color);
        baseline -= font.LineHeight() * scale;
        start = end + 1;
    }
}

}  // namespace Engine::UiGraphics
