/*
 * Drops clicks while inactive or not interactable, before either list is invoked.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClickCalls.Invoke();
    onClick.Invoke();
}

}  // namespace Engine
