/*
 * Picks a button by walking canvases from the front and comparing laid-out screen rectangles, then
 * turns the choice into a tap position. Nothing is cached, so each call reflects the current
 * layout.
 */
#include "engine/platform/GamepadFocus.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {

Button* GamepadFocus::FocusedButton() {
    const float screenArea = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    const std::vector<Canvas*>& canvases = Canvas::AllInDrawOrder();
    // Draw order puts the topmost canvas last, hence the backward walk.
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        if (canvas->renderMode != RenderMode::ScreenSpace) continue;
        Button* focused = nullptr;
        // The threshold doubles as the area to beat: at 1920 by 1080 it is 51840 square pixels.
        float focusedArea = screenArea * MinimumAreaFraction;
        canvas->ForEachGraphic([&](Graphic& graphic) {
            Button* button = graphic.gameObject().GetComponent<Button>();
            if (!button || button == focused || !button->isActiveAndEnabled() || !button->IsInteractable() ||
                !CanvasGroup::BlocksRaycasts(button->gameObject()))
                return;
            const Vector2 size = RectTransform::ScreenRectOf(button->gameObject()).size();
            const float area = size.x * size.y;
            // Equality counts only while nothing is chosen, so a button exactly at the threshold
            // qualifies but a later tie does not displace an earlier one.
            if (area > focusedArea || (!focused && area == focusedArea)) {
                focused = button;
                focusedArea = area;
            }
        });
        if (focused) return focused;
    }
    return nullptr;
}

Vector2 GamepadFocus::PressPoint() {
    if (Button* button = FocusedButton()) return RectTransform::ScreenRectOf(button->gameObject()).center();
    return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
}

}  // namespace Engine
