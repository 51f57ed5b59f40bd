#include "engine/platform/GamepadFocus.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {

Button* GamepadFocus::FocusedButton() {
    const std::vector<Canvas*>& canvases = Canvas::AllInDrawOrder();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        if (canvas->renderMode != RenderMode::ScreenSpace) continue;
        Button* focused = nullptr;
        canvas->ForEachGraphic([&focused](Graphic& graphic) {
            if (focused) return;
            Button* button = graphic.gameObject().GetComponent<Button>();
            if (button && button->isActiveAndEnabled() && button->IsInteractable() &&
                CanvasGroup::BlocksRaycasts(button->gameObject()))
                focused = button;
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
