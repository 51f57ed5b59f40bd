/*
 * Passes a pointer click on to the content calls and code listeners, and drops it while the button
 * is inactive or not interactable.
 */
#include "engine/ui/Button.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClickCalls.Invoke();
    onClick.Invoke();
}

void Button::RegisterType(TypeRegistry& registry) {
    registry.Component<Button>("Button").Inherit<Selectable>().Field("onClick", &Button::onClickCalls);
}

}  // namespace Engine
