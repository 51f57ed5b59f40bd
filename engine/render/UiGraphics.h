#pragma once
// Internal to engine/render: how the UI pass turns one image or text label into canvas draws.
#include "engine/graphics/Font.h"
#include "engine/render/CanvasRenderer.h"

namespace Engine {

class Image;
class TextLabel;

namespace UiGraphics {

/// The canvas shape of an image: its rect, draw colour, corners, ring and fill (shapes drawn as one quad).
CanvasRenderer::Shape ShapeOf(const Image& image);
/// Draws an image's shape or registered figure; canvasToClip is the canvas's matrix (a figure's turned
/// squares are drawn with it).
void DrawImage(CanvasRenderer& canvas, const Image& image, const Matrix4& canvasToClip);
/// Draws a label's lines inside its rect, placed by its alignment, at its font size.
void DrawLabel(CanvasRenderer& canvas, const Font& font, const TextLabel& label);

}  // namespace UiGraphics
}  // namespace Engine
