#pragma once
// Base of the controls a pointer can use (buttons, dropdowns): an interactable
// flag and a colour tint on a target graphic that follows the control's state.
// A canvas group above that is not interactable makes the control non-interactable.
//
//   button->SetInteractable(false);            // tint: colors.disabledColor
//   button->currentState() == SelectionState::Disabled;
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class TypeRegistry;

/// What a selectable shows.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
/// How a selectable shows its state.
enum class Transition { None, ColorTint };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// Registers the component, its colour record and transition enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    Ref<Graphic> targetGraphic;  ///< the graphic tinted; defaults to a graphic on the same object
    Transition transition = Transition::ColorTint;  ///< tint the target or leave it alone
    ColorBlock colors;                              ///< the tint of each state

    /// The control's own interactable flag.
    bool interactable() const { return _interactable; }
    /// Sets the flag and updates the tint at once.
    void SetInteractable(bool interactable);
    /// Own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    /// The state the control shows now.
    SelectionState currentState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    /// Applies the tint of the current state to the target graphic.
    void RefreshTint();

private:
    bool _interactable = true;
    int _pressCount = 0;  // pointers that pressed it and are still down
    int _hoverCount = 0;  // pointers over it
};

}  // namespace Engine
