/*
 * Shows a control's state as a colour on its target graphic. The pointer callbacks keep two
 * counts, currentState works the state out from those counts and the interactable flags, and
 * RefreshTint hands the matching colour to the graphic. The state itself is not stored, so code
 * that changes one of its inputs calls RefreshTint afterwards.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentState() const {
    // The order of the tests sets the priority: a disabled control ignores its counts. A press
    // counts only while a pointer is over the control, so with _pressCount 1 and _hoverCount 0 the
    // state is Normal, and it becomes Pressed again if the pointer comes back still down.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressCount > 0 && _hoverCount > 0) return SelectionState::Pressed;
    if (_hoverCount > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // Starts the next enable without old presses or hovers; an up or exit that arrives later is
    // clamped at 0 by its handler.
    _pressCount = _hoverCount = 0;
    RefreshTint();
}

void Selectable::LateUpdate() {
    // A canvas group above can change without a call to this control, so the tint is worked out
    // again here.
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    ++_pressCount;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressCount = std::max(0, _pressCount - 1);
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++_hoverCount;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hoverCount = std::max(0, _hoverCount - 1);
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic.get();
    // With Transition::None the graphic keeps whatever tint it had last.
    if (!graphic || transition != Transition::ColorTint) return;
    Color tint = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    graphic->SetTint(tint * colors.colorMultiplier);
}

void Selectable::RegisterType(TypeRegistry& registry) {
    registry.Enum<Transition>("Transition",
                              {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    registry.Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    registry.Component<Selectable>("Selectable")
        .Inherit<Behaviour>()
        .Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace Engine
