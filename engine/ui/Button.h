#pragma once
// A selectable that calls its click listeners when a pointer goes down and up on
// it while it is interactable.
//
//   button->onClick.AddListener<&DieCanvas::OnTryAgainButtonClicked>(this);
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;  ///< called on every accepted click

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
