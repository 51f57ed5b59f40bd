/*
 * Turns UI images and labels into canvas draws. ShapeOf reduces an image to one shape description;
 * DrawImage draws that, adds a darker ring for coins, or hands hearts to DrawHeart, which builds
 * them from two discs and a turned square. DrawLabel splits its text at newlines and places each
 * line by the label's anchors. The canvas must already be begun, with the same matrix that
 * DrawImage receives.
 */
#include "engine/render/UiGraphics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Engine::UiGraphics {

namespace {

using Fill = CanvasRenderer::FillMethod;

constexpr float CoinRimShade = 0.7f;
// A heart is a square turned by 45 degrees with a disc on each upper edge; d is half its diagonal.
constexpr float HeartWidthPerHalfDiagonal = 1.0f + 2.0f * 0.70710678f;  // 2.414
constexpr float HeartHeightPerHalfDiagonal = 1.5f + 0.70710678f;        // 2.207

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
    return Turns[std::clamp(fillOrigin, 0, 3)];
}

// The largest heart that fits is centred in the box. The discs sit on the midpoints of the
// square's upper edges, with half a side as radius: for d = 10 the side is 14.14, the disc centres
// lie 5 across and 5 up from the centre, and the heart spans 24.14 by 22.07.
void DrawHeart(CanvasRenderer& canvas, const CanvasRenderer::Shape& box, const Matrix4& canvasToClip) {
    const float d = std::min(box.size.x / HeartWidthPerHalfDiagonal, box.size.y / HeartHeightPerHalfDiagonal);
    const float bottom = box.min.y + 0.5f * (box.size.y - HeartHeightPerHalfDiagonal * d);
    const Vector2 centre{box.min.x + 0.5f * box.size.x, bottom + d};
    const float side = d * 1.41421356f;
    canvas.DrawCircle(centre + Vector2(-0.5f * d, 0.5f * d), 0.5f * side, box.color);
    canvas.DrawCircle(centre + Vector2(0.5f * d, 0.5f * d), 0.5f * side, box.color);
    // The turned square needs its own matrix, so the batch is ended here; the last Begin restores
    // the caller's matrix for the graphics that follow.
    canvas.End();
    canvas.Begin(canvasToClip * Matrix4::TRS({centre.x, centre.y, 0.0f},
                                             Quaternion::AngleAxis(45.0f, Vector3::Forward()),
                                             Vector3::One()));
    canvas.DrawRect({-0.5f * side, -0.5f * side}, {side, side}, box.color);
    canvas.End();
    canvas.Begin(canvasToClip);
}

}  // namespace

CanvasRenderer::Shape ShapeOf(const Image& image) {
    const Rect rect = image.ScreenRect();
    const float unit = RectTransform::ScreenScaleOf(image.gameObject()).x;
    CanvasRenderer::Shape shape{rect.min(), rect.size(), image.DrawColor()};
    // Half the shorter side is the largest radius that fits: a 40 by 40 rect becomes a disc, an 80
    // by 40 one keeps straight edges between its round ends.
    const float round = 0.5f * std::min(rect.width, rect.height);
    switch (image.shape) {
        case ImageShape::Rectangle:
        case ImageShape::Heart:
            break;
        case ImageShape::RoundedRectangle:
            shape.cornerRadius = image.cornerRadius * unit;
            break;
        case ImageShape::Circle:
        case ImageShape::Coin:
            shape.cornerRadius = round;
            break;
        case ImageShape::Ring:
            shape.cornerRadius = round;
            shape.ringThickness = image.ringThickness * unit;
            break;
    }
    if (image.type != ImageType::Filled) return shape;
    shape.fillMethod = FillOf(image.fillMethod);
    shape.fillAmount = image.fillAmount();
    // A radial fill uses fillOrigin for its direction (0 clockwise, 1 the other way) and keeps the
    // starting side in radialStart; the other fills pass the image's origin through unchanged.
    if (shape.fillMethod == Fill::Radial360) {
        shape.radialStart = RadialStart(image.fillOrigin);
        shape.fillOrigin = image.fillClockwise ? 0 : 1;
    } else {
        shape.fillOrigin = image.fillOrigin;
    }
    return shape;
}

void DrawImage(CanvasRenderer& canvas, const Image& image, const Matrix4& canvasToClip) {
    CanvasRenderer::Shape shape = ShapeOf(image);
    if (shape.color.a <= 0.0f || shape.size.x <= 0.0f || shape.size.y <= 0.0f) return;
    if (image.shape == ImageShape::Heart) {
        DrawHeart(canvas, shape, canvasToClip);
        return;
    }
    canvas.DrawShape(shape);
    if (image.shape != ImageShape::Coin) return;
    shape.color = {shape.color.r * CoinRimShade, shape.color.g * CoinRimShade, shape.color.b * CoinRimShade,
                   shape.color.a};
    // The rim reuses the face's rect, corners and fill, so a partly filled coin gets an equally
    // partial rim. It is drawn second to lie on top of the face.
    shape.ringThickness = image.ringThickness * RectTransform::ScreenScaleOf(image.gameObject()).x;
    canvas.DrawShape(shape);
}

void DrawLabel(CanvasRenderer& canvas, const Font& font, const TextLabel& label) {
    const Color color = label.DrawColor();
    if (label.text.empty() || color.a <= 0.0f) return;
    const Rect rect = label.ScreenRect();
    // Converts baked font pixels to canvas units: font size 24 at a screen scale of 2, with a font
    // baked at 48, gives 1.
    const float scale =
        label.fontSize * RectTransform::ScreenScaleOf(label.gameObject()).y / font.PixelHeight();
    if (scale <= 0.0f) return;
    const std::string_view text = label.text;
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    const float ascent = font.Ascent() * scale;
    const float blockHeight = ascent + font.Descent() * scale + (lines - 1.0f) * font.LineHeight() * scale;
    // Baselines run upwards from the rect's lower edge. With a rect at y 0 of height 100, ascent
    // 20, descent 5, line height 30 and two lines, the block is 55 high; anchor 0.5 puts the
    // baselines at 57.5 and 27.5.
    float baseline = rect.y + (rect.height - blockHeight) * label.VerticalAnchor() + blockHeight - ascent;
    // The <= lets a trailing newline yield its empty last line, matching the count above. Without
    // a further newline, end is the text's size, so start passes it and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const float x = rect.x + (rect.width - font.Measure(line, scale)) * label.HorizontalAnchor();
        canvas.DrawText(font, line, {x, baseline}, scale, color);
        baseline -= font.LineHeight() * scale;
        start = end + 1;
    }
}

}  // namespace Engine::UiGraphics
