#pragma once
// Draws the UI canvases through a CanvasRenderer: world-space canvases first, in the scene's view (over
// the 3D frame), then the screen-space canvases over everything, each in Canvas::AllInDrawOrder order.
// Images draw their built-in shapes with fills; text labels use the bundled bold font; the colour is
// Graphic::DrawColor (button tints and canvas-group alpha included). A joystick draws through its images.
//
//   Engine::UiPass ui;
//   bool hasView = scene.Render(frame);
//   ui.Draw(scene.Canvas(), hasView ? &scene.LastView() : nullptr, frame.Width(), frame.Height());
#include <memory>

#include "engine/graphics/Font.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderView.h"

namespace Engine {

class Canvas;
class Graphic;

class UiPass {
public:
    /// Pixel height the label font is baked at; labels scale it to their font size.
    static constexpr float FontBakeSize = 48.0f;

    /// Loads the label font (labels are skipped, with one error line, if it is missing).
    UiPass();
    /// Draws every enabled root canvas; world-space ones only when sceneView is given.
    void Draw(CanvasRenderer& canvas, const RenderView* sceneView, int width, int height);
    /// The font labels are drawn with, or nullptr.
    const Font* LabelFont() const { return _font.get(); }

private:
    void DrawTree(CanvasRenderer& canvas, Canvas& root, const Matrix4& canvasToClip);
    void DrawGraphic(CanvasRenderer& canvas, const Graphic& graphic, const Matrix4& canvasToClip);

    std::unique_ptr<Font> _font;
};

}  // namespace Engine
