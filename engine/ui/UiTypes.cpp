/*
 * Registers the UI components by calling each one's own RegisterType in turn on the same registry.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
    Canvas::RegisterType(registry);
    CanvasGroup::RegisterType(registry);
    RectTransform::RegisterType(registry);
    // Base types go before the types that build on them: TextLabel's registration inherits
    // Graphic, so Graphic has to come first.
    Graphic::RegisterType(registry);
    Image::RegisterType(registry);
    TextLabel::RegisterType(registry);
    Selectable::RegisterType(registry);
    Button::RegisterType(registry);
    Dropdown::RegisterType(registry);
    Joystick::RegisterType(registry);
}

}  // namespace Engine
