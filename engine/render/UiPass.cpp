/*
 * Walks the root canvases and draws their graphics through one CanvasRenderer. Draw chooses the
 * clip matrix for each canvas, DrawTree brackets the canvas in Begin and End, and DrawGraphic
 * picks the drawing function by the graphic's concrete type.
 */
#include "engine/render/UiPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiGraphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

UiPass::UiPass() : _font(Font::Load(Font::BoldPath(), FontBakeSize)) {}

void UiPass::Draw(CanvasRenderer& canvas, const RenderView* sceneView, int width, int height) {
    const std::vector<Canvas*>& roots = Canvas::AllInDrawOrder();
    if (sceneView != nullptr) {
        for (Canvas* root : roots) {
            if (root->renderMode != RenderMode::WorldSpace) continue;
            // Read right to left: canvas units go to the world through the root's transform, then
            // to clip space.
            DrawTree(canvas, *root, sceneView->viewProjection * root->transform().localToWorldMatrix());
        }
    }
    const Matrix4 screen =
        CanvasRenderer::ScreenProjection(static_cast<float>(width), static_cast<float>(height));
    for (Canvas* root : roots) {
        if (root->renderMode == RenderMode::ScreenSpace) DrawTree(canvas, *root, screen);
    }
}

void UiPass::DrawTree(CanvasRenderer& canvas, Canvas& root, const Matrix4& canvasToClip) {
    canvas.Begin(canvasToClip);
    // The matrix travels with each graphic because drawing a heart ends this batch and has to
    // begin it again.
    root.ForEachGraphic([&](const Graphic& graphic) { DrawGraphic(canvas, graphic, canvasToClip); });
    canvas.End();
}

void UiPass::DrawGraphic(CanvasRenderer& canvas, const Graphic& graphic, const Matrix4& canvasToClip) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        UiGraphics::DrawImage(canvas, *image, canvasToClip);
    } else if (const auto* label = dynamic_cast<const TextLabel*>(&graphic); label != nullptr && _font) {
        UiGraphics::DrawLabel(canvas, *_font, *label);
    }
}

}  // namespace Engine
